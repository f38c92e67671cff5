#pragma once
// The parental gate: a dialog that names three different digits in words and asks for them, in
// that order, on a 3 x 3 keypad. All three right: the gate closes and the pending action in
// glg::url runs ("settings" opens the settings menu, anything else is a link to open). A wrong
// digit: a new gate with new digits, up to three attempts; after the third the menu that was open
// before comes back (or nothing). The close button, the backdrop and Back cancel the action.
#include <string>

#include "menus/base_menu.h"

class KidsProtect : public BaseMenu {
 public:
  static constexpr int attempts = 3;
  static constexpr int digits = 3;
  // The menus a failed gate may return to, looked for in this order (the last found wins).
  static constexpr const char* returning_menus[] = {"AdMenu", "Rate", "Settings", "PagesMenu"};

  int num1 = 1, num2 = 2, num3 = 3;  // the digits to press, in order
  int pos = 1;                       // which digit comes next; digits + 1 once all are pressed
  int step = 1;                      // this gate's attempt
  std::string prev_menu;             // the menu on screen when the gate opened, or empty
  bool looked_for_previous = false;

  void MenuCreate() override;
  void MenuUpdate() override;
  const char* type_name() const override { return "KidsProtect"; }

  // The digit expected next, or 0 once all were pressed.
  int expected() const;
  // The named digits' line in language `slot`: the words joined by ",", or, right to left, the
  // last first joined by two spaces.
  static std::string digit_line(int slot, int a, int b, int c);
  // One keypad button `bname` labelled `name` for `num` at (x, y).
  void create_button(const std::string& bname, const std::string& name, int num, float x, float y, float s);

  // What a keypad press found: the next digit (and whether it was the last), or a wrong one.
  void right_digit();
  void wrong_digit();

 private:
  void run_pending_action();
  void give_up();
};

#pragma once
// The choice button of the menus: one behaviour whose `type` says what the button shows and what a
// press does. A page thumbnail opens its page once the menu has gone and pulses while the pointer is
// on it (the current page's pulses for as long as the menu is open); the play-mode and dot-style
// buttons show the profile's choice; the colour picker's undo takes the page's own colours away;
// the settings buttons show and change one setting each, and the submenus' buttons choose one value.
// Choices that change the page reload it once the menu has gone.
#include "engine/math/vec.h"
#include "toolkit/atlas/atlas_rect.h"
#include "engine/scene/handle.h"
#include "engine/scene/object.h"
#include "toolkit/builders/pointer_receiver.h"
#include "toolkit/widgets/menu_frame.h"

class SettingsButton : public PointerReceiver<> {
 public:
  enum class Type {
    Ages, Difficulty, Hint, Math, Music, Sound, Advert, Rate, About, Privacy,
    MenuMode, MenuDot, DotColor, DotShape, Top, GoPage, PalitraUndo, MathMenu,
  };

  static constexpr float rest_pulse_speed = 3, hover_pulse_speed = 1.5f;

  Type type = Type::GoPage;
  int mode = 1;  // a thumbnail's page, a play mode, a dot colour or shape, an operation 1..8
  float s = 1;          // size factor of the button's picture
  bool locking = false;  // a thumbnail's press was handled: later ones are not
  engine::Handle<engine::Object> fg;  // the picture laid over the button
  engine::Handle<DefaultMenu> menu;
  float timer = 0;      // phase of a thumbnail's pulse
  float timer_speed = 1.3f;
  engine::Color color;  // the picture's colour when the pulse began
  bool page_effect = false;
  float amp = 0;

  void start() override;
  void update() override;
  void OnOver() override;
  void OnDown() override;
  const char* type_name() const override { return "SettingsButton"; }

 private:
  void lay_picture();
  // The picture laid over the button for its type and the stored state, or null for none.
  const AtlasRect* picture_now() const;
  void show_picture();
  void press_setting();
  void pulse();
  bool closing() const;
  bool page_chosen() const;
};

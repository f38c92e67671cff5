// A link button: behind the gate it opens its link at once and its menu stays; elsewhere its menu
// closes and the gate takes the link. Presses in the menu's first frame or once it closes do
// nothing, so a press made after a grown-up has cancelled never opens a link.
#include "menus/open_url_button.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/url_opener.h"
#include "tests/toolkit/widgets_fixture.h"
#include "toolkit/builders/cursor_messages.h"
#include "toolkit/widgets/menu_builders.h"

namespace {

using widgets_test::half_second;

class LinkButton : public widgets_test::Widgets {
 protected:
  void SetUp() override {
    Widgets::SetUp();
    engine::set_log_quiet(true);
    engine::set_url_opener([this](const std::string& url) { opened.push_back(url); });
    l::menu_bg2(root(), app::mat_menu, 10, 9);
    button = &l::menu_button3<OpenUrlButton>(root(), "link", 2, 1, app::mat_menu2, 0, -0.2f, 0);
    link = button->get<OpenUrlButton>();
    link->url = "https://dots-game.example/more";
  }
  void TearDown() override {
    engine::set_url_opener({});
    Widgets::TearDown();
  }
  void press() { button->send(msg_cursor_down); }
  bool gate_shown() const { return menu->find_child("KidsProtect") != nullptr; }

  engine::Object* button = nullptr;
  OpenUrlButton* link = nullptr;
  std::vector<std::string> opened;
};

TEST_F(LinkButton, BehindTheGateItOpensAtOnceAndTheMenuStays) {
  link->forceprotect = true;
  frames(1 + half_second);
  press();
  EXPECT_EQ(opened, std::vector<std::string>{"https://dots-game.example/more"});
  EXPECT_FALSE(glg::delete_menu);
  EXPECT_FALSE(gate_shown());
}

TEST_F(LinkButton, ElsewhereTheMenuClosesAndTheGateHoldsTheLink) {
  frames(1 + half_second);
  press();
  EXPECT_TRUE(opened.empty());
  EXPECT_TRUE(glg::delete_menu);
  EXPECT_TRUE(gate_shown());
  EXPECT_EQ(glg::url, "https://dots-game.example/more");
  EXPECT_FALSE(glg::url_rate);
}

TEST_F(LinkButton, PressesInTheFirstFrameAndDuringTheCloseDoNothing) {
  link->forceprotect = true;
  press();
  EXPECT_TRUE(opened.empty()) << "the menu's first frame";
  frames(1 + half_second);
  glg::delete_menu = true;
  frames(1);
  press();
  EXPECT_TRUE(opened.empty()) << "the menu is closing";
}

}  // namespace

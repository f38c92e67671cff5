/*
 * Puts a self-opening test panel into the scene by way of two behaviours that share no state
 * directly. The driver polls each frame until the game's menu object is found, then asks for one
 * panel; the panel in turn polls until it may build its widgets. Its "again" button names a
 * follow-up that add_widgets_panel registers, and that follow-up creates the next panel, so the
 * cycle does not go through the driver.
 */
#include "program/widgets_scene.h"

#include <string>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/scene/scene.h"
#include "lifecycle/app.h"
#include "lifecycle/back_key.h"
#include "shared_state/glg.h"
#include "toolkit/atlas/atlas_menu.h"
#include "toolkit/builders/builders.h"
#include "toolkit/widgets/menu_builders.h"
#include "toolkit/widgets/menu_close_button.h"

namespace program {
namespace {

// Its layout follows the game's small panels: a title, a picture, a long and a short button, and
// the close cross in the top right corner.
class WidgetsPanel : public engine::Behaviour {
 public:
  void update() override {
    // Tested before the early return below, so the Back key is heard on every update, both while
    // the panel waits and after it is built.
    if (lifecycle::back_pressed()) glg::delete_menu = true;
    // While "menu-exist" is found the panel stays empty and tries again on the next update. built_
    // comes first, so a finished panel no longer searches the scene.
    if (built_ || object().scene().find("menu-exist")) return;
    built_ = true;
    engine::log_line("widgets panel built at frame " + std::to_string(engine::time().frame_count));
    build();
  }
  const char* type_name() const override { return "WidgetsPanel"; }

 private:
  void build() {
    using def = glg::def;
    engine::Object& root = object();
    l::uv_qremap(l::menu_bg2(root, app::mat_menu, def::backgr::xs, def::backgr::ys, 0, 0, true), a_menu::dialog);
    l::menu_text2(root, "Dots", 0, 3.1f, 1.3f, def::fg, def::bg);
    l::menu_text2(root, "Menu widgets", 0, 2.25f, 0.8f, def::fg, def::bg);
    l::uv_qremap(l::menu_sprite3(root, app::mat_menu3, 2.2f, 2.2f, 0, 0.45f, 0), a_menu::star);

    constexpr float long_width = 4.0416f, depth = -0.2f;
    engine::Object& again = l::menu_button3<DefaultButtonClose>(root, "again", long_width, long_width * def::b2::ratio,
                                                                app::mat_menu2, 0, depth, -1.9f);
    // Must match the key given to add_follow_up in add_widgets_panel; the other two buttons leave
    // show at its default.
    again.get<DefaultButtonClose>()->show = "widgets";
    l::uv_qremap(again, a_menu::button_2_2);
    l::menu_text2(again, "Again", 0, 0, 0.7f, def::b1fg, def::b1bg, true);

    // Gives both buttons the same height: short_width * b1::ratio comes back to long_width *
    // b2::ratio, whatever the two ratios are.
    const float short_width = long_width * def::b2::ratio / def::b1::ratio;
    engine::Object& close = l::menu_button3<DefaultButtonClose>(root, "close", short_width, short_width * def::b1::ratio,
                                                                app::mat_menu2, 0, depth, -3.2f);
    l::uv_qremap(close, a_menu::button_1_1);
    l::menu_text2(close, "Close", 0, 0, 0.7f, def::b2fg, def::b2bg, true);

    engine::Object& cross = l::menu_button3<DefaultButtonClose>(root, "r0b1", 1.1f, 1.1f, app::mat_menu2, 4.45f, depth,
                                                                3.75f);
    l::uv_qremap(cross, a_menu::close);
  }
  bool built_ = false;
};

// Opens the first panel as soon as the game has its "menu".
class WidgetsDriver : public engine::Behaviour {
 public:
  void update() override {
    // The latch keeps this to one panel, even if "app/menu" goes away and returns later.
    if (opened_ || !object().scene().find_path("app/menu")) return;
    opened_ = true;
    l::create_menu<WidgetsPanel>();
  }
  const char* type_name() const override { return "WidgetsDriver"; }

 private:
  bool opened_ = false;
};

}  // namespace

void add_widgets_panel(engine::Scene& scene) {
  DefaultButtonClose::add_follow_up("widgets", [] { l::create_menu<WidgetsPanel>(); });
  scene.create("widgets").add<WidgetsDriver>();
}

}  // namespace program

// The frame in which a menu builds itself over the play screen, together with everything else the
// game does in that frame: the pages menu (its dialog, the two side buttons and the 25 thumbnails
// with their progress overlays), the parental gate (its texts and keypad), the settings menu (with
// the "Want more games?" block in builds that have it) and the cross-promotion menu of its larger
// family (eight tiles with their pictures).
// The menu is closed again between measurements, untimed.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/puzzle/game_session.h"
#include "engine/scene/scene.h"
#include "menus/kids_protect.h"
#include "menus/pages_menu.h"
#include "menus/settings_menu.h"
#include "promo/ad_editions.h"
#include "promo/ad_menu.h"
#include "promo/promo_install.h"
#include "shared_state/glg.h"
#include "toolkit/widgets/menu_builders.h"

namespace {

// Frames enough for a menu's closing animation and its removal.
constexpr int closing_frames = 60;

GameSession& session() {
  static GameSession s = [] {
    ads::install();
    return GameSession();
  }();
  return s;
}

// `last` is the name of the last widget the menu builds.
template <class Menu>
void frame_that_builds(benchmark::State& state, const char* name, const std::string& last) {
  GameSession& game = session();
  for (auto _ : state) {
    state.PauseTiming();
    l::create_menu<Menu>();
    state.ResumeTiming();
    game.frames(1);
    state.PauseTiming();
    const engine::Object* menu = game.scene().find(name);
    if (!menu || !menu->find_child(last)) {
      state.SkipWithError("the menu did not build in its first frame");
      break;
    }
    glg::delete_menu = true;
    game.frames(closing_frames);
    if (game.scene().find(name)) {
      state.SkipWithError("the menu did not close");
      break;
    }
    state.ResumeTiming();
  }
}

void BM_FrameThatBuildsThePagesMenu(benchmark::State& state) {
  frame_that_builds<PagesMenu>(state, "PagesMenu", PagesMenu::thumbnail_name(PagesMenu::rows * PagesMenu::columns));
}
void BM_FrameThatBuildsTheParentalGate(benchmark::State& state) {
  frame_that_builds<KidsProtect>(state, "KidsProtect", "mnum9");
}
void BM_FrameThatBuildsTheSettingsMenu(benchmark::State& state) {
  frame_that_builds<Settings>(state, "Settings", "r0b1");
}
void BM_FrameThatBuildsTheCrossPromotionMenu(benchmark::State& state) {
  glg::admenu = ads::kPaintFamilyNumber;
  frame_that_builds<AdMenu>(state, "AdMenu", "mnext");
}
BENCHMARK(BM_FrameThatBuildsThePagesMenu)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FrameThatBuildsTheParentalGate)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FrameThatBuildsTheSettingsMenu)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FrameThatBuildsTheCrossPromotionMenu)->Unit(benchmark::kMillisecond);

}  // namespace

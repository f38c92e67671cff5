// The frame in which the pages menu builds itself over the play screen: its dialog, the two side
// buttons and the 25 thumbnails with their progress overlays, together with everything else the
// game does in that frame. The menu is closed again between measurements, untimed.
#include <benchmark/benchmark.h>

#include "bench/puzzle/game_session.h"
#include "engine/scene/scene.h"
#include "menus/pages_menu.h"
#include "shared_state/glg.h"
#include "toolkit/widgets/menu_builders.h"

namespace {

constexpr int thumbnails = PagesMenu::rows * PagesMenu::columns;
// Frames enough for a menu's closing animation and its removal.
constexpr int closing_frames = 60;

GameSession& session() {
  static GameSession s;
  return s;
}

bool built(engine::Scene& scene) {
  const engine::Object* menu = scene.find("PagesMenu");
  return menu && menu->find_child(PagesMenu::thumbnail_name(thumbnails));
}

void BM_FrameThatBuildsThePagesMenu(benchmark::State& state) {
  GameSession& game = session();
  for (auto _ : state) {
    state.PauseTiming();
    l::create_menu<PagesMenu>();
    state.ResumeTiming();
    game.frames(1);
    state.PauseTiming();
    if (!built(game.scene())) {
      state.SkipWithError("the pages menu did not build in its first frame");
      break;
    }
    glg::delete_menu = true;
    game.frames(closing_frames);
    if (game.scene().find("PagesMenu")) {
      state.SkipWithError("the pages menu did not close");
      break;
    }
    state.ResumeTiming();
  }
}
BENCHMARK(BM_FrameThatBuildsThePagesMenu)->Unit(benchmark::kMillisecond);

}  // namespace

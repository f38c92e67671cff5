// How long a page takes from PageLoader::load to the page on screen: from its bundle file, and
// rebuilt from the bundle already held; and with its three line pictures decoded as well (a window
// decodes each when it first shows it: the first at the first dot, the outline at the last).
// Pages: the biggest bundle (8), the most regions (18) and the most dots (25). The second argument
// reads the page from its installed bundle (0, entries compressed) or from the same bundle packed
// raw for the browser (1): the difference is what unpacking costs.
#include <benchmark/benchmark.h>

#include "bench/puzzle/game_session.h"

namespace {

GameSession& session() {
  static GameSession s;
  return s;
}

void BM_PageFromItsFile(benchmark::State& state) {
  const int page = int(state.range(0));
  GameSession& game = session();
  GameSession::read_pages_from(state.range(1) != 0);
  for (auto _ : state) {
    state.PauseTiming();
    game.show_page(page == 1 ? 2 : 1);  // another page held, so the file is read
    state.ResumeTiming();
    game.show_page(page);
  }
}
BENCHMARK(BM_PageFromItsFile)->ArgsProduct({{8, 18, 25}, {0, 1}})->Unit(benchmark::kMillisecond);

void BM_PageWithItsLinePictures(benchmark::State& state) {
  const int page = int(state.range(0));
  GameSession& game = session();
  GameSession::read_pages_from(state.range(1) != 0);
  for (auto _ : state) {
    state.PauseTiming();
    game.show_page(page == 1 ? 2 : 1);
    state.ResumeTiming();
    game.show_page(page);
    GameSession::decode_line_pictures();
  }
}
BENCHMARK(BM_PageWithItsLinePictures)->ArgsProduct({{8, 18, 25}, {0, 1}})->Unit(benchmark::kMillisecond);

void BM_HeldPageRebuilt(benchmark::State& state) {
  const int page = int(state.range(0));
  GameSession& game = session();
  GameSession::read_pages_from(false);
  game.show_page(page);
  for (auto _ : state) game.show_page(page);
}
BENCHMARK(BM_HeldPageRebuilt)->Arg(8)->Arg(18)->Arg(25)->Unit(benchmark::kMillisecond);

}  // namespace

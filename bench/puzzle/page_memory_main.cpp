// Resident memory of one game process showing the 25 pages in turn, twice, with each page's line
// pictures decoded (the most a page holds): a page's pictures and meshes go when the next page
// comes, so the figures stay flat.
#include <cstdio>

#include "bench/puzzle/game_session.h"

int main() {
  GameSession game;
  constexpr int pages = 25, rounds = 2, settle_frames = 30;
  std::printf("after start: %ld KiB\n", resident_kib());
  for (int round = 1; round <= rounds; ++round) {
    std::printf("round %d:", round);
    for (int page = 1; page <= pages; ++page) {
      game.show_page(page);
      GameSession::decode_line_pictures();
      game.frames(settle_frames);
      std::printf(" %d:%ld", page, resident_kib() / 1024);
    }
    std::printf(" (MiB)\n");
  }
  return 0;
}

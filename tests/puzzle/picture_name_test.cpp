// The names finished pictures are kept under: page, mode and time, and never one already taken.
#include <gtest/gtest.h>

#include "puzzle/picture_keeper.h"
#include "tests/support/temp_folder.h"

namespace {

TEST(PictureName, SaysThePageTheModeAndTheTime) {
  setenv("TZ", "UTC", 1);
  tzset();
  constexpr long long boxing_day_half_past_one = 1798248600;  // 2026-12-26 01:30 UTC
  struct Case {
    int page, mode;
    const char* name;
  };
  const Case cases[] = {
      {1, 1, "page01-numbers-2026-12-26-0130"},
      {25, 3, "page25-colouring-2026-12-26-0130"},
      {7, 6, "page07-sums-2026-12-26-0130"},
      {3, 9, "page03-mode-2026-12-26-0130"},  // a mode the game does not know
  };
  for (const auto& c : cases) EXPECT_EQ(puzzle::picture_name(c.page, c.mode, boxing_day_half_past_one), c.name);
}

TEST(PictureName, TakesTheFirstFreeNameAndOverwritesNothing) {
  testing_support::TempFolder folder;
  EXPECT_EQ(puzzle::free_picture_path(folder.path(), "p"), folder.file("p.png"));
  testing_support::write_text(folder.file("p.png"), "a");
  EXPECT_EQ(puzzle::free_picture_path(folder.path(), "p"), folder.file("p-2.png"));
  testing_support::write_text(folder.file("p-2.png"), "b");
  EXPECT_EQ(puzzle::free_picture_path(folder.path(), "p"), folder.file("p-3.png"));
}

}  // namespace

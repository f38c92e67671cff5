// A tile's two pictures: every 3 s, counted from the start of the previous change, the other one
// fades in over 1 s and then stays as the back picture.
#include "promo/picture_swap.h"

#include <gtest/gtest.h>

namespace {

constexpr float kFrame = 0.1f;

// The half-frame margin keeps rounding in the summed t from adding or losing a frame: 2.9 s gives
// 29 updates, the last at t near 2.8.
void run_for(ads::PictureSwap& swap, float seconds) {
  for (float t = 0; t < seconds - kFrame / 2; t += kFrame) swap.update(kFrame);
}

TEST(PictureSwap, HoldsTheFirstPictureForThreeSeconds) {
  ads::PictureSwap swap;
  run_for(swap, 2.9f);
  EXPECT_EQ(swap.back_picture(), 1);
  EXPECT_EQ(swap.front_picture(), 2);
  EXPECT_FALSE(swap.fading());
  EXPECT_EQ(swap.front_alpha(), 0.0f);
}

TEST(PictureSwap, TheOtherPictureFadesInOverOneSecond) {
  ads::PictureSwap swap;
  run_for(swap, 3.1f);
  ASSERT_TRUE(swap.fading());
  // The fade is already a little way in after 3.1 s, by an amount that depends on rounding, so the
  // test measures the gain from here and not the absolute alpha.
  const float start = swap.front_alpha();
  run_for(swap, 0.5f);
  EXPECT_NEAR(swap.front_alpha() - start, 0.5f, 0.01f);
  EXPECT_EQ(swap.back_picture(), 1) << "still fading";
  run_for(swap, 0.5f);
  EXPECT_FALSE(swap.fading());
  EXPECT_EQ(swap.back_picture(), 2);
  EXPECT_EQ(swap.front_picture(), 1);
  EXPECT_EQ(swap.front_alpha(), 0.0f);
}

TEST(PictureSwap, ChangesStartEveryThreeSecondsAndAlternate) {
  ads::PictureSwap swap;
  int changes = 0;
  int last = swap.back_picture();
  for (float t = 0; t < 13.0f; t += kFrame) {
    swap.update(kFrame);
    // The back picture changes when a fade ends, not when it starts, so this counts finished
    // fades.
    if (swap.back_picture() != last) {
      ++changes;
      EXPECT_NE(swap.back_picture(), last);
      last = swap.back_picture();
    }
  }
  EXPECT_EQ(changes, 3) << "changes done by about 4, 7 and 10 s; the fourth, begun past 12 s, is fading";
  EXPECT_TRUE(swap.fading());
}

// A negative step added to the clock would push the next change later or give an alpha below zero.
TEST(PictureSwap, ANegativeFrameTimeChangesNothing) {
  ads::PictureSwap swap;
  swap.update(-5.0f);
  EXPECT_EQ(swap.front_alpha(), 0.0f);
  EXPECT_EQ(swap.back_picture(), 1);
}

}  // namespace

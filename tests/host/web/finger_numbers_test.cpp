#include "engine/host/web/finger_numbers.h"

#include <gtest/gtest.h>

namespace {

TEST(FingerNumbers, ANewFingerTakesTheLowestFreeNumber) {
  engine::web::FingerNumbers f;
  // Browsers count touch identifiers up for the whole visit.
  EXPECT_EQ(f.press(41), 0);
  EXPECT_EQ(f.press(42), 1);
  EXPECT_EQ(f.press(41), 0);  // already down
  f.lift(41);
  EXPECT_EQ(f.find(41), -1);
  EXPECT_EQ(f.press(43), 0);
  EXPECT_EQ(f.find(42), 1);
  EXPECT_EQ(f.press(44), 2);
}

}  // namespace

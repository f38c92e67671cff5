// Holding the first picture back while the first screen is built: held until released, and never
// for longer than the longest hold, which ends by itself with one log line.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/app_control.h"
#include "engine/core/log.h"
#include "engine/core/time.h"

namespace engine {
namespace {

std::size_t lines_saying(const std::string& words) {
  const auto& lines = log_lines();
  return std::size_t(std::count_if(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(words) != std::string::npos; }));
}

TEST(FirstPicture, IsHeldUntilReleased) {
  EXPECT_FALSE(first_picture_held()) << "nothing is held unless the game asks";
  hold_first_picture();
  EXPECT_TRUE(first_picture_held());
  EXPECT_TRUE(first_picture_held()) << "asking does not end the hold";
  release_first_picture();
  EXPECT_FALSE(first_picture_held());
}

TEST(FirstPicture, AHoldEndsByItselfAfterTheLongestHold) {
  time() = Time{};
  time().advance(5);  // the hold counts from when it began, not from the start
  const std::size_t said_before = lines_saying("the first screen was not complete");
  hold_first_picture();
  time().advance(first_picture_longest_hold - 0.01f);
  EXPECT_TRUE(first_picture_held());
  time().advance(0.02f);
  EXPECT_FALSE(first_picture_held());
  EXPECT_FALSE(first_picture_held());
  EXPECT_EQ(lines_saying("the first screen was not complete"), said_before + 1) << "said once";
  time() = Time{};
}

}  // namespace
}  // namespace engine

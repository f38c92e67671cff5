// The controller's step: the set speed at any frame rate, the slower right stick and pad, the
// screen edges, and no movement (and no NaN) when the frame time or the screen size is unusable.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "play_ui/cursor_motion.h"

namespace {

using play_ui::move_cursor;
using play_ui::StickInput;

constexpr float w = 1280, h = 720;

TEST(CursorMotion, OneFrameAtSixtyIsTheSetShareOfTheHeight) {
  struct Case {
    const char* what;
    StickInput in;
    float dx, dy;
  };
  // 0.00018 * 720 * 60 = 7.776 pixels, which over 60 frames makes 466.56 pixels a second, or 0.648
  // of the height.
  const float full = 0.00018f * h * 60;  // one frame at 60 frames a second
  // The devices are summed, not chosen between: a full left stick plus a half-speed right stick
  // and a half-speed pad give 1 + 0.5 + 0.5 = 2 full steps.
  const Case cases[] = {
      {"left stick right", {{1, 0}, {}, {}}, full, 0},
      {"left stick up", {{0, 1}, {}, {}}, 0, full},
      {"right stick at half speed", {{}, {-1, 0}, {}}, -full / 2, 0},
      {"pad at half speed", {{}, {}, {0, -1}}, 0, -full / 2},
      {"all of them add up", {{1, 0}, {1, 0}, {1, 0}}, 2 * full, 0},
  };
  for (const Case& c : cases) {
    float x = 640, y = 360;
    move_cursor(x, y, c.in, w, h, 1.0f / 60);
    EXPECT_NEAR(x - 640, c.dx, 1e-3) << c.what;
    EXPECT_NEAR(y - 360, c.dy, 1e-3) << c.what;
  }
}

// A quarter of a second at 466.56 pixels a second asks for about 117 pixels, far more than the 10
// and 5 left before the edges. The return value tells whether the position changed, not whether a
// stick was pushed.
TEST(CursorMotion, StopsAtTheEdgesOfTheScreen) {
  float x = 1270, y = 5;
  EXPECT_TRUE(move_cursor(x, y, {{1, -1}, {}, {}}, w, h, 0.25f));
  EXPECT_EQ(x, w);
  EXPECT_EQ(y, 0);
  EXPECT_FALSE(move_cursor(x, y, {{1, -1}, {}, {}}, w, h, 0.25f)) << "held against the corner it no longer moves";
}

TEST(CursorMotion, UnusableFrameTimesAndScreensMoveNothing) {
  const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
  struct Case {
    const char* what;
    StickInput in;
    float width, height, dt;
  };
  // Each row spoils one input and leaves the others usable, so a row that moves the cursor names
  // the check that failed.
  const Case cases[] = {
      {"frozen game", {{1, 1}, {}, {}}, w, h, 0},
      {"negative time", {{1, 1}, {}, {}}, w, h, -0.1f},
      {"time not a number", {{1, 1}, {}, {}}, w, h, nan},
      {"endless time", {{1, 1}, {}, {}}, w, h, inf},
      {"no width", {{1, 1}, {}, {}}, 0, h, 0.1f},
      {"no height", {{1, 1}, {}, {}}, w, 0, 0.1f},
      {"stick not a number", {{nan, 0}, {}, {}}, w, h, 0.1f},
      {"endless stick", {{inf, 0}, {}, {}}, w, h, 0.1f},
  };
  for (const Case& c : cases) {
    float x = 640, y = 360;
    EXPECT_FALSE(move_cursor(x, y, c.in, c.width, c.height, c.dt)) << c.what;
    // Exact comparison also catches a NaN written into the position, since NaN equals nothing.
    EXPECT_EQ(x, 640) << c.what;
    EXPECT_EQ(y, 360) << c.what;
  }
}

TEST(CursorMotion, ScreenPointsMapOntoTheCursorPlane) {
  // The screen is stretched over -17.5 to 17.5 and -9.8 to 9.8, with its centre at 0. Screen y
  // counts upwards, so y = 0 is the bottom edge and gives -9.8. The starting 7s show that both
  // results are written.
  float x = 7, y = 7;
  EXPECT_TRUE(play_ui::screen_to_plane(1280, 0, w, h, 17.5f, 9.8f, x, y));
  EXPECT_FLOAT_EQ(x, 17.5f);
  EXPECT_FLOAT_EQ(y, -9.8f);
  EXPECT_FALSE(play_ui::screen_to_plane(10, 10, 0, 0, 17.5f, 9.8f, x, y));
  EXPECT_FLOAT_EQ(x, 17.5f) << "a screen without size keeps the last place";
}

}  // namespace

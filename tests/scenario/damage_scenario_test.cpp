// Redrawing only what changed shows exactly what redrawing everything shows: the real program plays
// one script twice in a window (SDL's offscreen driver when there is no display), once as it
// always draws and once with --full-redraw, and the screenshots taken at each stage of the script
// are the same to the last pixel. Each stage is a run of its own that stops there (--frames).
#include <gtest/gtest.h>

#include <sstream>

#include "tests/support/png_reader.h"
#include "tests/support/run_dots.h"
#include "tests/support/temp_folder.h"
#include "tests/support/text_files.h"

namespace {

using testing_support::run_dots;
using testing_support::TempFolder;

struct Stage {
  const char* name;
  std::string script;
};

std::string join_dots(int from, int to) {
  std::string s;
  for (int a = from; a <= to; ++a) s += "point level/" + std::to_string(a) + "\nframes 2\n";
  return s;
}

// Page 1 played from its start: each stage goes on from the one before it.
const std::vector<Stage>& stages() {
  static const std::vector<Stage> all{
      {"PageShown", "frames 20\n"},
      {"BrushMoving", "mouse 150 100\nframes 2\nmouse 170 130\nframes 2\nmouse 210 150\nframes 2\nmouse 450 250\nframes 3\n"},
      {"DotsJoining", "point level/1\nmouse_down\nframes 1\n" + join_dots(1, 6)},
      {"LastDotJoined", join_dots(7, 12) + "mouse_up\nframes 4\n"},
      {"CelebrationParticles", "frames 40\n"},
      {"CelebrationLater", "frames 90\n"},
      {"PotsOut", "frames 140\n"},
      {"MenuOpen", "point settings-button\nframes 1\nmouse_down\nframes 1\nmouse_up\nframes 40\n"},
      {"MenuClosed", "key_down escape\nframes 1\nkey_up escape\nframes 40\n"},
      {"Resized", "resize 600 400\nframes 20\n"},
  };
  return all;
}

long frames_in(const std::string& script) {
  std::istringstream lines(script);
  std::string word;
  long frames = 0, n = 0;
  while (lines >> word)
    if (word == "frames" && lines >> n) frames += n;
  return frames;
}

render_test::Png screenshot(const TempFolder& dir, long frames, bool full_redraw) {
  const std::string shot = dir.file(full_redraw ? "full.png" : "damage.png");
  std::vector<std::string> args{"--seed", "3", "--lang", "en", "--size", "640x360", "--data-dir", dir.file(full_redraw ? "full" : "damage"),
                                "--script", dir.file("script.txt"), "--frames", std::to_string(frames),
                                "--screenshot", shot};
  if (full_redraw) args.push_back("--full-redraw");
  const auto r = run_dots(args);
  EXPECT_EQ(r.status, 0) << r.output;
  return render_test::read_png(shot);
}

class DamageRedraws : public ::testing::TestWithParam<std::size_t> {};

TEST_P(DamageRedraws, ShowTheSamePixelsAsFullRedraws) {
  std::string script;
  for (std::size_t i = 0; i <= GetParam(); ++i) script += stages()[i].script;
  TempFolder dir;
  testing_support::write_text(dir.file("script.txt"), script);
  const long frames = frames_in(script);
  const auto damage = screenshot(dir, frames, false);
  const auto full = screenshot(dir, frames, true);
  ASSERT_TRUE(damage.ok() && full.ok());
  ASSERT_EQ(damage.width, full.width);
  ASSERT_EQ(damage.height, full.height);
  std::size_t differing = 0, first = 0;
  for (std::size_t i = 0; i < damage.rgba.size(); ++i)
    if (damage.rgba[i] != full.rgba[i] && differing++ == 0) first = i / 4;
  EXPECT_EQ(differing, 0u) << "first at x " << first % std::size_t(full.width) << ", y " << first / std::size_t(full.width)
                           << " after frame " << frames;
}

INSTANTIATE_TEST_SUITE_P(Stages, DamageRedraws, ::testing::Range<std::size_t>(0, stages().size()),
                         [](const auto& info) { return std::string(stages()[info.param].name); });

}  // namespace

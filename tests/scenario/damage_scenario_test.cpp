// Redrawing only what changed shows exactly what redrawing everything shows: the real program plays
// one script twice in a window, once as it always draws and once with --full-redraw, and the
// screenshots taken at each stage of the script are the same to the last pixel. Each stage is a
// run of its own that stops there (--frames). The window is one of SDL's offscreen driver (the
// picture kept in a framebuffer of the game's) and, when Xvfb is installed, one on a virtual X
// display (the picture kept in the window's back buffer, changed parts copied to the screen).
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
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

void compare_stage(std::size_t stage) {
  std::string script;
  for (std::size_t i = 0; i <= stage; ++i) script += stages()[i].script;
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

class DamageRedraws : public ::testing::TestWithParam<std::size_t> {};

TEST_P(DamageRedraws, ShowTheSamePixelsAsFullRedraws) {
  // No display: SDL's offscreen driver.
  const char* display = std::getenv("DISPLAY");
  const std::string kept = display ? display : "";
  unsetenv("DISPLAY");
  compare_stage(GetParam());
  if (!kept.empty()) setenv("DISPLAY", kept.c_str(), 1);
}

// A virtual X display of its own for the test's runs, if Xvfb is there.
class VirtualDisplay : public ::testing::TestWithParam<std::size_t> {
 protected:
  static void SetUpTestSuite() {
    if (std::system("command -v Xvfb > /dev/null 2>&1") != 0) return;
    // The server picks a free display number and writes it down the pipe once it listens.
    int ends[2];
    if (pipe(ends) != 0) return;
    const std::string fd = std::to_string(ends[1]);
    std::vector<const char*> argv{"Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1280x720x24", "-nolisten", "tcp",
                                  nullptr};
    const bool started =
        posix_spawnp(&server_, "Xvfb", nullptr, nullptr, const_cast<char* const*>(argv.data()), environ) == 0;
    close(ends[1]);
    char number[16] = {};
    if (started && read(ends[0], number, sizeof number - 1) > 0) name_ = ":" + std::to_string(std::atoi(number));
    close(ends[0]);
  }
  static void TearDownTestSuite() {
    if (server_ <= 0) return;
    kill(server_, SIGTERM);
    waitpid(server_, nullptr, 0);
  }
  static inline pid_t server_ = 0;
  static inline std::string name_;
};

TEST_P(VirtualDisplay, ShowsTheSamePixelsAsFullRedraws) {
  if (name_.empty()) GTEST_SKIP() << "no Xvfb";
  const char* display = std::getenv("DISPLAY");
  const std::string kept = display ? display : "";
  setenv("DISPLAY", name_.c_str(), 1);
  compare_stage(GetParam());
  if (kept.empty()) {
    unsetenv("DISPLAY");
  } else {
    setenv("DISPLAY", kept.c_str(), 1);
  }
}

auto stage_name = [](const auto& info) { return std::string(stages()[info.param].name); };
INSTANTIATE_TEST_SUITE_P(Stages, VirtualDisplay, ::testing::Range<std::size_t>(0, stages().size()), stage_name);
INSTANTIATE_TEST_SUITE_P(Stages, DamageRedraws, ::testing::Range<std::size_t>(0, stages().size()), stage_name);

}  // namespace

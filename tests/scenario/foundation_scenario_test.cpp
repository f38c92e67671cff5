// The real program, driven by scripts: the runtime's frame order, deferred destruction, tasks and
// messages (on the developer probe scene), the device preferences on disk, and bad input.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "tests/support/run_dots.h"
#include "tests/support/temp_folder.h"
#include "tests/support/text_files.h"

namespace {

using testing_support::parse_json;
using testing_support::read_text;
using testing_support::run_dots;
using testing_support::TempFolder;
using testing_support::write_text;

// The probe's lines, without the "probe " prefix, in order.
std::vector<std::string> probe_lines(const std::string& output) {
  std::vector<std::string> out;
  std::istringstream in(output);
  // Dropping six characters removes exactly the "probe " prefix, so "probe 2 task begin" is kept
  // as "2 task begin". Lines from the rest of the program are skipped, and the leading frame
  // number stays for the tests to check.
  for (std::string line; std::getline(in, line);)
    if (line.rfind("probe ", 0) == 0) out.push_back(line.substr(6));
  return out;
}

// True when `want` appear in `lines` in this order (other lines may come between).
bool in_order(const std::vector<std::string>& lines, const std::vector<std::string>& want) {
  // Counts the wanted lines matched so far, which is also the index of the next one to look for.
  // One forward pass is enough: with lines a, x, b and wanted a, b it goes 1, 1, 2. A wanted line
  // that comes too early is passed over and leaves the count short.
  std::size_t k = 0;
  for (const auto& l : lines)
    if (k < want.size() && l == want[k]) ++k;
  // An empty `want` is true at once.
  return k == want.size();
}

// The fixture is built anew for each test, so each one plays the probe script in a run and folder
// of its own.
class ProbeScene : public ::testing::Test {
 protected:
  void SetUp() override {
    // The frame numbers the tests expect follow from this script: focus is lost after 3 frames and
    // regained after 3 + 5 = 8, the button goes down for frame 9 and up for frame 10, and pause
    // and resume come after that.
    write_text(dir.file("script.txt"),
               "frames 3\nfocus lost\nframes 5\nfocus gained\npoint target\nmouse_down\nframes 1\nmouse_up\n"
               "frames 1\npause\nresume\n");
    // No --frames here: the script alone sets how long the run lasts.
    result = run_dots({"--headless", "--scene", "probe", "--script", dir.file("script.txt"), "--dump-scene",
                       dir.file("scene.json")});
    lines = probe_lines(result.output);
  }
  TempFolder dir;
  testing_support::RunResult result;
  std::vector<std::string> lines;
};

TEST_F(ProbeScene, FrameOrderAwakeStartUpdateInCreationOrder) {
  ASSERT_EQ(result.status, 0) << result.output;
  // All four objects awake before any starts, and all start before the first update, each round in
  // the same order.
  EXPECT_TRUE(in_order(lines, {"0 first awake", "0 doomed awake", "0 child awake", "0 target awake", "1 first start",
                               "1 doomed start", "1 child start", "1 target start", "1 first update",
                               "1 doomed update", "1 child update", "1 target update", "2 first update"}))
      << result.output;
}

TEST_F(ProbeScene, DestructionWaitsForTheEndOfTheFrameAndTakesChildrenFirst) {
  // The doomed object still updates in frame 2 and can no longer be found once destroyed, yet its
  // destroy line comes only at the end of that frame, after its child's.
  EXPECT_TRUE(in_order(lines, {"2 doomed update", "2 director find doomed after destroy: none", "2 task begin",
                               "2 child destroy", "2 doomed destroy", "3 first update"}))
      << result.output;
  // in_order ignores extra lines, so a late update has to be ruled out separately.
  for (const auto& l : lines) EXPECT_NE(l, "3 doomed update");
  const auto dump = parse_json(read_text(dir.file("scene.json")));
  EXPECT_EQ(testing_support::dumped_object(dump, "doomed").type, testing_support::Json::Type::null);
  EXPECT_EQ(testing_support::dumped_object(dump, "target")["behaviours"][0].s, "Probe");
}

TEST_F(ProbeScene, TasksWaitSecondsThenAFrameThenACondition) {
  // 0.05 s at 1/60 s a frame: three frames after frame 2.
  EXPECT_TRUE(in_order(lines, {"2 task begin", "4 task after seconds", "5 task after frame", "6 task done"}))
      << result.output;
}

TEST_F(ProbeScene, PointerMessagesAndApplicationNotifications) {
  EXPECT_TRUE(in_order(lines, {"3 first focus lost", "8 first focus gained", "9 target PointerOver",
                               "9 target PointerDown", "10 target PointerUp", "10 first pause", "10 first resume",
                               "11 first quit", "11 first destroy"}))
      << result.output;
}

// Each test begins with an empty folder, so the first run in it finds no stored preferences.
class Program : public ::testing::Test {
 protected:
  TempFolder dir;
};

TEST_F(Program, DevicePreferencesAreStoredAndReadBack) {
  auto r = run_dots({"--headless", "--frames", "3", "--data-dir", dir.path(), "--pref", "music=2", "--pref",
                     "sound=3", "--dump-prefs", dir.file("p1.json")});
  ASSERT_EQ(r.status, 0) << r.output;
  auto p1 = parse_json(read_text(dir.file("p1.json")));
  // Only music and sound were passed in; the other keys must be there without being asked for.
  for (const char* key : {"music", "sound", "app_rate_later", "app_version_rated", "rate_colored", "rate_last"})
    EXPECT_TRUE(p1.has(key)) << key;
  EXPECT_EQ(p1["music"].as_int(), 2);
  EXPECT_EQ(p1["app_rate_later"].as_int(), 1);
  // The same folder but no --pref this time, so the 2 and 3 can only come from the store on disk.
  r = run_dots({"--headless", "--frames", "3", "--data-dir", dir.path(), "--dump-prefs", dir.file("p2.json")});
  ASSERT_EQ(r.status, 0) << r.output;
  auto p2 = parse_json(read_text(dir.file("p2.json")));
  EXPECT_EQ(p2["music"].as_int(), 2);
  EXPECT_EQ(p2["sound"].as_int(), 3);
}

TEST_F(Program, DamagedStoreStartsFreshAndIsKeptAside) {
  write_text(dir.file("preferences.store"), "this is not a store\n\x01\x02\x03");
  auto r = run_dots({"--headless", "--frames", "2", "--data-dir", dir.path(), "--dump-prefs", dir.file("p.json")});
  ASSERT_EQ(r.status, 0) << r.output;
  EXPECT_NE(r.output.find("preferences.store"), std::string::npos) << "the damage is logged: " << r.output;
  auto p = parse_json(read_text(dir.file("p.json")));
  EXPECT_EQ(p["music"].as_int(), 0) << "a fresh install";
  // The new name of the damaged file is not fixed: a file with "damaged" in its name counts if its
  // content still begins with the text written above.
  bool kept = false;
  for (const auto& e : std::filesystem::directory_iterator(dir.path()))
    if (e.path().filename().string().find("damaged") != std::string::npos)
      kept = read_text(e.path().string()).rfind("this is not a store", 0) == 0;
  EXPECT_TRUE(kept) << "the damaged file is left beside the new store";
  EXPECT_TRUE(std::filesystem::exists(dir.file("preferences.store"))) << "a new store was saved at quit";
}

TEST_F(Program, WrongInputStopsWithStatusTwoAndSaysWhat) {
  write_text(dir.file("bad.txt"), "frames 2\nmouse 1 2\njump\n");
  struct Case { std::vector<std::string> args; const char* says; } cases[] = {
      {{"--headless", "--nonsense"}, "--nonsense"},
      {{"--headless", "--frames"}, "--frames"},
      {{"--headless", "--script", dir.file("bad.txt")}, "script line 3"},
      {{"--headless", "--script", dir.file("missing.txt")}, "missing.txt"},
      {{"--headless", "--screenshot", dir.file("x.png")}, "--screenshot"},
  };
  for (const auto& c : cases) {
    auto r = run_dots(c.args);
    EXPECT_EQ(r.status, 2) << c.says << ": " << r.output;
    EXPECT_NE(r.output.find(c.says), std::string::npos) << r.output;
  }
}

TEST_F(Program, FramesLimitQuitsTheWayTheApplicationQuits) {
  auto r = run_dots({"--headless", "--frames", "5", "--data-dir", dir.path(), "--dump-scene", dir.file("s.json")});
  ASSERT_EQ(r.status, 0) << r.output;
  // With no script, the limit alone ends the run, and the scene is dumped at exactly that frame.
  EXPECT_EQ(parse_json(read_text(dir.file("s.json")))["frame"].as_int(), 5);
  EXPECT_TRUE(std::filesystem::exists(dir.file("preferences.store"))) << "saved on quit";
}

}  // namespace

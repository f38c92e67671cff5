// Progress through the real program: two profiles round-trip, the format-version wipe, and a save
// killed at any moment keeps either the previous or the new progress whole.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <map>
#include <random>
#include <thread>

#include "engine/core/device.h"
#include "engine/prefs/prefs_store.h"
#include "storage/config.h"
#include "storage/config_user.h"
#include "storage/stored_values.h"
#include "tests/support/played_config.h"
#include "tests/support/run_dots.h"
#include "tests/support/temp_folder.h"
#include "tests/support/text_files.h"

namespace {

using testing_support::Json;
using testing_support::parse_json;
using testing_support::read_text;
using testing_support::run_dots;
using testing_support::TempFolder;

// Tags each value with its type, so the integer 1 becomes "i:1" and the string "1" becomes "s:1",
// and a value that changed type between two dumps compares as different. The map sorts by key, so
// the order of the dump does not matter.
std::map<std::string, std::string> as_map(const Json& prefs) {
  std::map<std::string, std::string> m;
  for (const auto& [k, v] : prefs.o) m[k] = v.type == Json::Type::string ? "s:" + v.s : "i:" + std::to_string(v.as_int());
  return m;
}

// The first run seeds both profiles through --pref and dumps them. The second run gets the same
// data folder but no --pref, so what it dumps has to come from what the first run left there. The
// first profile's keys have no prefix, the second's start with "u1_".
TEST(StoreScenario, TwoProfilesWithProgressRoundTrip) {
  TempFolder dir;
  const std::vector<std::string> prefs = {
      "u_count=2", "u_id=1", "id=Ann", "mode=2", "difficulty=1", "curent_page=3", "p_count=2", "p_0=3", "p_1=9",
      "d1a_0=7", "d1a_1=12", "u1_id=Bo", "u1_mode=5", "u1_difficulty=2", "u1_curent_page=25", "u1_p_count=1",
      "u1_p_0=25", "u1_d2o_0=9"};
  std::vector<std::string> args = {"--headless", "--frames", "3", "--data-dir", dir.path(), "--dump-prefs",
                                   dir.file("first.json")};
  for (const auto& p : prefs) {
    args.push_back("--pref");
    args.push_back(p);
  }
  auto r = run_dots(args);
  ASSERT_EQ(r.status, 0) << r.output;
  const auto first = parse_json(read_text(dir.file("first.json")));
  // A page's records are stored under its place in the profile's list of pages.
  auto record = [&](const std::string& prefix, int page, const std::string& field) {
    // Looks the page up in the dumped list, so the checks hold even if the program orders the
    // pages differently from the seeds. As seeded, page 9 is p_1, so its "d1a_" record is d1a_1,
    // which is 12. A page that is not listed gives -1, which matches no expected value.
    for (int k = 0; k < first[prefix + "p_count"].as_int(); ++k)
      if (first[prefix + "p_" + std::to_string(k)].as_int() == page) return first[prefix + field + std::to_string(k)].as_int();
    return -1;
  };
  EXPECT_EQ(first["u_count"].as_int(), 2);
  EXPECT_EQ(first["u_id"].as_int(), 1);
  EXPECT_EQ(first["id"].s, "Ann");
  EXPECT_EQ(first["u1_id"].s, "Bo");
  EXPECT_EQ(first["u1_mode"].as_int(), 5);
  EXPECT_EQ(record("", 3, "d1a_"), 7);
  EXPECT_EQ(record("", 9, "d1a_"), 12);
  EXPECT_EQ(record("u1_", 25, "d2o_"), 9);

  r = run_dots({"--headless", "--frames", "3", "--data-dir", dir.path(), "--dump-prefs", dir.file("second.json")});
  ASSERT_EQ(r.status, 0) << r.output;
  EXPECT_EQ(as_map(parse_json(read_text(dir.file("second.json")))), as_map(first));
}

TEST(StoreScenario, OlderFormatIsWipedCurrentIsKept) {
  struct Case { int version; bool kept; } cases[] = {{1, false}, {Config::const_version, true}};
  for (const auto& c : cases) {
    TempFolder dir;
    auto r = run_dots({"--headless", "--frames", "2", "--data-dir", dir.path(), "--pref",
                       "version=" + std::to_string(c.version), "--pref", "mode=4", "--pref", "music=3",
                       "--dump-prefs", dir.file("p.json")});
    ASSERT_EQ(r.status, 0) << r.output;
    const auto p = parse_json(read_text(dir.file("p.json")));
    EXPECT_EQ(p["version"].as_int(), Config::const_version);
    // The seeded 4 and 3 differ from the fresh values 1 and 0, so a kept store cannot pass for a
    // wiped one.
    EXPECT_EQ(p["mode"].as_int(), c.kept ? 4 : 1) << "version " << c.version;
    EXPECT_EQ(p["music"].as_int(), c.kept ? 3 : 0) << "version " << c.version;
  }
}

// A store file the game cannot read as its own is kept beside the fresh one, byte for byte.
TEST(StoreScenario, AStoreOfAnotherFormatVersionIsKeptAsItWas) {
  struct Case { int version; const char* kept_as; const char* said; } cases[] = {
      {1, ".old-1", "older format version 1"}, {Config::const_version + 1, ".newer-1", "written by a newer build"}};
  for (const auto& c : cases) {
    TempFolder dir;
    const std::string store = dir.file(l::kPrefsFileName);
    {
      // The block ends this store object's life before the program opens the same file.
      engine::PrefsStore s;
      s.open(store);
      s.set_int("version", c.version);
      s.set_int("mode", 4);
      ASSERT_TRUE(s.write_to_disk());
    }
    // Read before the run, because the program puts a fresh store at this path.
    const std::string before = read_text(store);
    auto r = run_dots({"--headless", "--frames", "2", "--data-dir", dir.path(), "--dump-prefs", dir.file("p.json")});
    ASSERT_EQ(r.status, 0) << r.output;
    EXPECT_NE(r.output.find(c.said), std::string::npos) << r.output;
    EXPECT_EQ(read_text(store + c.kept_as), before) << "version " << c.version;
    EXPECT_EQ(parse_json(read_text(dir.file("p.json")))["mode"].as_int(), 1) << "a fresh start";
  }
}

// Opens a new store object on each call, so the entries are those on disk and not values held in
// memory by an earlier one.
std::vector<engine::PrefsEntry> stored_entries(const std::string& dir) {
  engine::PrefsStore s;
  s.open(dir + "/" + l::kPrefsFileName);
  return s.entries();
}

TEST(StoreScenario, KilledWhileSavingKeepsThePreviousOrTheNewProgress) {
  TempFolder dir;
  engine::device().data_dir = dir.path();
  l::open_prefs(dir.path());
  {
    Config cfg;
    cfg.load();
    testing_support::play_everything(cfg, 12, 0);
    ASSERT_TRUE(cfg.save());
  }
  const auto previous = stored_entries(dir.path());
  // A large store takes longer to write, which makes it likelier that a kill lands in the middle
  // of a save.
  ASSERT_GT(previous.size(), 2000u);
  // The new progress: the same, with the music level changed (the program saves it on every pause).
  testing_support::write_text(dir.file("saves.txt"), [] {
    std::string s;
    for (int i = 0; i < 400; ++i) s += "pause\nresume\nframes 1\n";
    return s;
  }());

  // The fixed seed repeats the same series of delays in each run; where in a save a kill lands
  // still depends on the machine's timing.
  std::mt19937 rng(7);
  int saw_previous = 0, saw_new = 0;
  // The soak in scripts/bench.sh kills many more saves.
  const char* asked = std::getenv("DOTS_STORE_KILLS");
  const int kills = asked ? std::atoi(asked) : 30;
  for (int k = 0; k < kills; ++k) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      const std::string bin = std::string(DOTS_BIN_DIR) + "/dots";
      const std::string data = dir.path(), script = dir.file("saves.txt");
      execl(bin.c_str(), bin.c_str(), "--headless", "--data-dir", data.c_str(), "--pref", "music=2", "--script",
            script.c_str(), static_cast<char*>(nullptr));
      // Reached only when execl fails. _exit skips the exit handlers and buffered output that the
      // child inherited from the test process.
      _exit(127);
    }
    // A delay of 0 to 60 ms lets kills fall during start-up as well as among the saves.
    std::this_thread::sleep_for(std::chrono::microseconds(std::uniform_int_distribution<int>(0, 60000)(rng)));
    // SIGKILL cannot be caught, so the program gets no chance to finish or tidy up a save. The
    // child's id stays valid even if it has already ended, because it has not been waited for yet.
    kill(child, SIGKILL);
    int status = 0;
    // Wait for the child to be gone before reading, or it could still be writing the store.
    waitpid(child, &status, 0);

    auto now = stored_entries(dir.path());
    // Equal sizes also keep previous[i] in range in the loop below, which compares the entries by
    // position.
    ASSERT_EQ(now.size(), previous.size()) << "kill " << k << ": the store is whole";
    bool is_previous = now == previous, is_new = true;
    for (std::size_t i = 0; i < now.size(); ++i) {
      // The new progress has music as the integer 2 and every other entry unchanged. A store with
      // music at 2 but another entry altered is neither previous nor new, and fails.
      if (now[i].key == "music") is_new = is_new && now[i].value == std::variant<std::int32_t, std::string>(2);
      else is_new = is_new && now[i] == previous[i];
    }
    ASSERT_TRUE(is_previous || is_new) << "kill " << k << ": neither the previous nor the new progress";
    saw_previous += is_previous;
    saw_new += is_new;
    // Start each round from the previous progress again.
    engine::PrefsStore restore;
    restore.open(dir.file(l::kPrefsFileName));
    for (const auto& e : previous) {
      // The setter follows the stored type, so the restored entries compare equal to the previous
      // ones in the next round.
      if (const auto* i = std::get_if<std::int32_t>(&e.value)) restore.set_int(e.key, *i);
      else restore.set_string(e.key, std::get<std::string>(e.value));
    }
    ASSERT_TRUE(restore.write_to_disk());
  }
  // The two counts are reported and not checked, since how the kills divide depends on timing.
  RecordProperty("kills_that_found_previous", saw_previous);
  RecordProperty("kills_that_found_new", saw_new);
  std::cout << kills << " kills, 0 invalid stores: " << saw_previous << " found the previous progress, " << saw_new << " the new\n";
}

}  // namespace

/*
 * Drives a Config through changing, saving and loading, and checks the state that comes back, the
 * keys and files a save leaves and the lines it logs. Values reach the store through the setters
 * and save(), or straight through l::save_int when a test needs something a setter would not
 * write. A test that must see the file and not what is in memory calls l::open_prefs before it
 * reads. The derived fixtures keep this pattern and change the stored format version, the backend
 * or whether a write can succeed.
 */
#include "storage/config.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <variant>

#include "switches/setgg.h"
#include "storage/config_user.h"
#include "tests/prefs/failing_writes.h"
#include "tests/storage/store_fixture.h"
#include "tests/support/text_files.h"

using testing_support::read_text;
using testing_support::write_text;

namespace {

constexpr Colour32 kRed{255, 0, 0, 255};

// Keeps the order in which the store lists its entries, since the test of the save order compares
// positions as well as names.
std::vector<std::string> stored_keys() {
  std::vector<std::string> keys;
  for (const auto& e : l::prefs().entries()) keys.push_back(e.key);
  return keys;
}

class ConfigTest : public StoreTest {
 protected:
  // Saves `cfg`, then loads a new configuration from the store file as the next start would.
  std::unique_ptr<Config> restart(Config& cfg) {
    EXPECT_TRUE(cfg.save());
    // Opening the store again makes the load depend on what reached the file; without it, values
    // still in memory could hide a save that wrote nothing.
    l::open_prefs(dir.path());
    auto next = std::make_unique<Config>();
    next->load();
    return next;
  }
};

TEST_F(ConfigTest, FreshInstall) {
  Config cfg;
  cfg.load();
  EXPECT_EQ(cfg.user_count(), 1);
  EXPECT_EQ(cfg.user().id, 0);
  EXPECT_EQ(cfg.user().name, "Player");
  EXPECT_EQ(cfg.mode(), 1);
  // Both dot settings are 2 only because of load(): a profile that was created but not loaded has
  // 1 for each.
  EXPECT_EQ(cfg.dot_color(), 2);  // this edition's colour
  EXPECT_EQ(cfg.dot_shape(), 2);
  EXPECT_EQ(cfg.small_kids(), 0);
  EXPECT_EQ(cfg.difficulty(), 0);
  EXPECT_EQ(cfg.hint(), 0);
  EXPECT_EQ(cfg.math(), 33);
  EXPECT_EQ(cfg.show_ad(), setgg::AD());
  EXPECT_EQ(cfg.get_page(), 1);
  EXPECT_FALSE(cfg.small());
  EXPECT_TRUE(engine::log_lines().empty());
}

TEST_F(ConfigTest, EverythingComesBackAfterARestart) {
  Config cfg;
  cfg.load();
  cfg.music = 3;
  cfg.sound = 2;
  cfg.create_user("Second");
  cfg.set_user(0);
  for (int mode = 1; mode <= 6; ++mode) {
    cfg.mode(mode);
    // The pages are visited out of numerical order and include 25, the last valid one, so neither
    // the position in the list nor the upper limit goes untested.
    for (int page : {4, 1, 25}) {
      cfg.set_page(page);
      for (int d = 0; d < 3; ++d) {
        // One step is enough: d rises by one each turn, and the 2 left by the previous page wraps
        // round to 0.
        if (cfg.difficulty() != d) cfg.change_difficulty();
        // On one page each pair of mode and difficulty gets its own number, so a value read from
        // the wrong slot shows. Mode 2, difficulty 1 on page 4 gives 6 + 1 + 4 = 11.
        cfg.set_dot(mode * 3 + d + page % 5);
      }
      // The region number and the red part carry the mode, the blue part the page. With one region
      // coloured in each mode, a count other than 1 after the restart would mean that modes share
      // their regions.
      cfg.set_color(mode, Colour32{std::uint8_t(mode * 10), 1, std::uint8_t(page), 255}, 0);
      cfg.set_custom_color(page % 10, Colour32{9, 8, 7, 255});
      cfg.user().page().scores().scores_max = page * mode;
    }
  }
  // Profile 0 is left on mode 5, difficulty 1 and page 25, and profile 1 below on mode 6 and page
  // 7, so settings loaded into the wrong profile are noticed.
  cfg.mode(5);
  while (cfg.difficulty() != 1) cfg.change_difficulty();
  cfg.set_page(25);
  cfg.dot_color(4);
  cfg.dot_shape(0);
  cfg.small_kids(1);
  cfg.change_hint();
  cfg.math(55);
  cfg.set_user(1);
  cfg.mode(6);
  cfg.set_page(7);
  cfg.set_dot(2);
  // A letter outside ASCII, a tab and a line break must all pass through the file unchanged.
  cfg.user().name = "Ж\tname\n";

  auto back = restart(cfg);
  EXPECT_EQ(back->user().id, 1);
  EXPECT_EQ(back->user().name, "Ж\tname\n");
  EXPECT_EQ(back->mode(), 6);
  EXPECT_EQ(back->get_page(), 7);
  EXPECT_EQ(back->get_dot(), 2);
  EXPECT_EQ(back->music, 3);
  EXPECT_EQ(back->sound, 2);
  back->set_user(0);
  EXPECT_EQ(back->mode(), 5);
  EXPECT_EQ(back->difficulty(), 1);
  EXPECT_EQ(back->get_page(), 25);
  EXPECT_EQ(back->dot_color(), 4);
  EXPECT_EQ(back->dot_shape(), 0);
  EXPECT_EQ(back->small_kids(), 1);
  EXPECT_EQ(back->hint(), 1);
  EXPECT_EQ(back->math(), 55);
  for (int mode = 1; mode <= 6; ++mode) {
    back->mode(mode);
    for (int page : {4, 1, 25}) {
      back->set_page(page);
      for (int d = 0; d < 3; ++d) {
        while (back->difficulty() != d) back->change_difficulty();
        // Mode 3 is colouring only, so the dots set while it was active read back as 0.
        EXPECT_EQ(back->get_dot(), mode == 3 ? 0 : mode * 3 + d + page % 5) << mode << "/" << page << "/" << d;
      }
      EXPECT_EQ(back->get_color(mode), (Colour32{std::uint8_t(mode * 10), 1, std::uint8_t(page), 255}));
      EXPECT_EQ(back->user().page().colored_quantity(), 1);
      EXPECT_EQ(back->get_custom_color(page % 10), (Colour32{9, 8, 7, 255}));
      EXPECT_EQ(back->user().page().scores().scores_max, page * mode);
    }
  }
  // An empty log means that no stored value was replaced by a default. The message indexes the
  // first line without a check because it is evaluated only when the expectation fails, and then
  // there is one.
  EXPECT_TRUE(engine::log_lines().empty()) << engine::log_lines()[0];
}

TEST_F(ConfigTest, SavingWhatWasLoadedGivesTheSameStore) {
  Config cfg;
  cfg.load();
  cfg.create_user("B");
  cfg.set_page(3);
  cfg.set_color(2, kRed, 0);
  cfg.set_custom_color(1, kRed);
  ASSERT_TRUE(cfg.save());
  const auto first = l::prefs().entries();
  auto back = restart(cfg);
  ASSERT_TRUE(back->save());
  // The comparison covers the order of the entries too, so a load that reordered pages or profiles
  // would fail here even with all values right.
  EXPECT_EQ(l::prefs().entries(), first);
}

TEST_F(ConfigTest, PagesAreListedInOrderOfFirstOpening) {
  Config cfg;
  cfg.load();
  cfg.set_page(3);
  cfg.set_dot(6);
  cfg.set_page(1);
  cfg.save();
  EXPECT_EQ(l::load_int("p_count", 0), 2);
  // Page 1 exists from the start and keeps position 0, although the test opens 3 before it goes
  // back to 1. Page 3 takes position 1.
  EXPECT_EQ(l::load_int("p_0", 0), 1);
  EXPECT_EQ(l::load_int("p_1", 0), 3);
  EXPECT_EQ(l::load_int("d_1", 0), 6);  // page 3's keys use its position
}

TEST_F(ConfigTest, PageOpenedFirstIsIndexZero) {
  Config cfg;  // page 1 exists from the start, so open 3 then 1 on a second profile
  cfg.create_user("other");
  cfg.user().set_page(3);
  cfg.user().set_page(1);
  cfg.save();
  EXPECT_EQ(l::load_int("u1_p_count", 0), 2);
  // A new profile also begins with page 1, so opening 3 first does not move page 1 from position
  // 0. The keys of profile 1 carry the prefix u1_, while those of profile 0 have none.
  EXPECT_EQ(l::load_int("u1_p_0", 0), 1);
  EXPECT_EQ(l::load_int("u1_p_1", 0), 3);
}

TEST_F(ConfigTest, TopAndProfileKeysInSaveOrder) {
  Config cfg;
  cfg.load();
  cfg.create_user("Two");
  cfg.save();
  const auto keys = stored_keys();
  const std::vector<std::string> head = {"version", "music", "sound", "app_rate_later", "app_version_rated",
                                         "rate_colored", "rate_last", "u_id", "u_count", "id", "mode", "dot_color",
                                         "dot_shape", "small_kids", "difficulty", "hint", "math", "small", "scores",
                                         "ad", "curent_page", "p_count", "p_0", "sm1_0_sc"};
  // Stops the test when there are too few keys; otherwise begin() + head.size() below would run
  // past the end.
  ASSERT_GT(keys.size(), head.size());
  // Only the start of the list is fixed here: the settings shared by all profiles, then those of
  // profile 0 up to its first page.
  EXPECT_EQ(std::vector<std::string>(keys.begin(), keys.begin() + head.size()), head);
  EXPECT_EQ(l::load_int("version", 0), 2);
  // create_user() also selects the profile it makes, so the saved selection is 1.
  EXPECT_EQ(l::load_int("u_id", -1), 1);
  EXPECT_EQ(l::load_int("u_count", 0), 2);
  EXPECT_EQ(l::load_str("u1_id", ""), "Two");
  EXPECT_TRUE(l::has_int("u1_mode"));
}

TEST_F(ConfigTest, KeysNoLongerProducedDisappear) {
  // Version 2 makes the load accept the store, so it is the save that has to drop the stale key.
  l::save_int("version", 2);
  l::save_int("stale_key", 1);
  Config cfg;
  cfg.load();
  cfg.save();
  EXPECT_FALSE(l::has_int("stale_key"));
}

// What the stored format version makes of a store file: read, or given up with a copy kept.
struct StoredVersion {
  const char* name;
  std::optional<std::variant<int, std::string>> version;  // none: no "version" key
  const char* kept_as;  // the copy's suffix, or nullptr when the store is read
  const char* logged;
};

// GoogleTest finds this through the type of its argument and prints the case name in messages
// instead of the raw bytes.
void PrintTo(const StoredVersion& v, std::ostream* os) { *os << v.name; }

// ConfigTest already derives from testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class FormatVersion : public ConfigTest, public testing::WithParamInterface<StoredVersion> {};

TEST_P(FormatVersion, DecidesWhetherTheStoreIsReadAndKeepsACopyOfWhatIsNot) {
  if (auto v = GetParam().version) {
    if (auto* number = std::get_if<int>(&*v)) {
      l::save_int("version", *number);
    } else {
      l::save_string("version", std::get<std::string>(*v));
    }
  }
  // Both numbers differ from the defaults, 1 for the mode and 0 for the music, so what the
  // configuration holds afterwards tells whether the store was read.
  l::save_int("mode", 4);
  l::save_int("music", 2);
  ASSERT_TRUE(l::prefs().write_to_disk());
  // Taken before the load, because the copy is later compared with these exact bytes.
  const std::string written = read_text(store_path());
  l::open_prefs(dir.path());

  Config cfg;
  cfg.load();
  const bool read = GetParam().kept_as == nullptr;
  EXPECT_EQ(cfg.mode(), read ? 4 : 1);
  EXPECT_EQ(cfg.music, read ? 2 : 0);
  // Logging and giving up are separate matters: version 0 is read and still logged, while version
  // 2 is read in silence.
  if (*GetParam().logged) {
    EXPECT_TRUE(logged(GetParam().logged)) << GetParam().logged;
  } else {
    EXPECT_TRUE(engine::log_lines().empty()) << engine::log_lines().front();
  }
  if (!read) {
    EXPECT_EQ(read_text(store_path() + GetParam().kept_as), written) << "the copy is the store as it was";
    EXPECT_TRUE(logged(std::string("kept as ") + store_path() + GetParam().kept_as));
  }
  ASSERT_TRUE(cfg.save());
  if (!read) {
    EXPECT_EQ(read_text(store_path() + GetParam().kept_as), written) << "the copy is never written to";
  }
}

INSTANTIATE_TEST_SUITE_P(
    Table, FormatVersion,
    testing::Values(StoredVersion{"no_version", std::nullopt, ".old-1", "holds no format version"},
                    StoredVersion{"one", 1, ".old-1", "older format version 1"},
                    StoredVersion{"text", std::string("2"), ".damaged-1", "not a number"},
                    StoredVersion{"newer", 3, ".newer-1", "written by a newer build (format version 3)"},
                    StoredVersion{"two", 2, nullptr, ""},
                    StoredVersion{"zero", 0, nullptr, "version=0 is not one the game wrote"}),
    [](const auto& info) { return std::string(info.param.name); });

// Values set before loading, with no store file yet (the command line's --pref): nothing to keep.
TEST_F(ConfigTest, AnOlderFormatWithoutAFileIsEmptiedWithALogLine) {
  l::save_int("version", 1);
  l::save_int("mode", 4);
  Config cfg;
  cfg.load();
  EXPECT_EQ(cfg.mode(), 1);
  EXPECT_TRUE(logged("older format version 1; emptied"));
}

TEST_F(ConfigTest, StoredProfileThatDoesNotExistSelectsProfileZero) {
  l::save_int("version", 2);
  l::save_int("u_count", 2);
  // With two profiles the valid ids are 0 and 1. Only the selection is replaced; both profiles
  // stay.
  l::save_int("u_id", 5);
  Config cfg;
  cfg.load();
  EXPECT_EQ(cfg.user_count(), 2);
  EXPECT_EQ(cfg.user().id, 0);
  EXPECT_TRUE(logged("u_id=5"));
}

TEST_F(ConfigTest, SetUserOfAnUnknownIdCreatesTheNextProfile) {
  Config cfg;
  cfg.set_user(7);
  // Ids follow the number of profiles: asking for 7 while only profile 0 exists adds profile 1,
  // not profile 7.
  EXPECT_EQ(cfg.user().id, 1);
  EXPECT_EQ(cfg.user().name, "Player");
  EXPECT_EQ(cfg.user_count(), 2);
}

TEST_F(ConfigTest, NewProfileKeepsItsOwnDotStyleUntilLoaded) {
  Config cfg;
  cfg.create_user("Kid");
  EXPECT_EQ(cfg.dot_color(), 1);
  EXPECT_EQ(cfg.dot_shape(), 1);
  EXPECT_EQ(cfg.mode(), 1);
}

TEST_F(ConfigTest, PageOutsideThePagesSelectsPageOne) {
  Config cfg;
  // The pages run from 1 to 25, so 0 and 26 are the nearest values on either side that must be
  // turned away.
  for (int page : {30, 0, -4, 26}) {
    cfg.set_page(page);
    EXPECT_EQ(cfg.get_page(), 1) << page;
  }
}

TEST_F(ConfigTest, DifficultySteps) {
  Config cfg;
  cfg.set_dot(4);
  EXPECT_EQ(cfg.tex_difficulty(), SettingsIcon::difficulty_l1);
  cfg.change_difficulty();
  EXPECT_EQ(cfg.difficulty(), 1);
  // Each difficulty keeps its own dot: level 1 starts at 0, and the 4 joined at level 0 is back
  // once the steps wrap round.
  EXPECT_EQ(cfg.get_dot(), 0);
  EXPECT_EQ(cfg.tex_difficulty(), SettingsIcon::difficulty_l2);
  cfg.change_difficulty();
  EXPECT_EQ(cfg.tex_difficulty(), SettingsIcon::difficulty_l3);
  cfg.change_difficulty();
  EXPECT_EQ(cfg.difficulty(), 0);
  EXPECT_EQ(cfg.get_dot(), 4);
  // Set on the profile directly to get an out-of-range level; the next step must lead to 0 and not
  // on to 10.
  cfg.user().difficulty(9);
  cfg.change_difficulty();
  EXPECT_EQ(cfg.difficulty(), 0);
}

TEST_F(ConfigTest, HintAndArithmeticSettings) {
  Config cfg;
  EXPECT_EQ(cfg.tex_hint(), SettingsIcon::hint_off);
  cfg.change_hint();
  EXPECT_EQ(cfg.hint(), 1);
  EXPECT_EQ(cfg.tex_hint(), SettingsIcon::hint_on);
  cfg.change_hint();
  EXPECT_EQ(cfg.hint(), 0);
  // The valid range is 1..20995. 0 and 20996 lie just outside it, and the last value does not fit
  // in 32 bits.
  for (std::int64_t bad : {std::int64_t(0), std::int64_t(-3), std::int64_t(20996), std::int64_t(1) << 40}) {
    cfg.math(bad);
    EXPECT_EQ(cfg.math(), 33) << bad;
  }
  cfg.math(20995);
  EXPECT_EQ(cfg.math(), 20995);
}

TEST_F(ConfigTest, PageState) {
  Config cfg;
  EXPECT_EQ(cfg.page_state(9), 0);  // never opened
  cfg.set_page(9);
  EXPECT_EQ(cfg.page_state(9), 0);  // no dot yet
  cfg.set_dot(1);
  EXPECT_EQ(cfg.page_state(9), 1);
  for (int region = 1; region <= 4; ++region) {
    cfg.set_color(region, kRed, 0);
    // Three coloured regions still count as begun, state 2; the fourth lifts the page to 3.
    EXPECT_EQ(cfg.page_state(9), region <= 3 ? 2 : 3);
  }
  cfg.mode(3);
  cfg.set_page(10);
  EXPECT_EQ(cfg.page_state(10), 1);  // colouring only: opened is enough
  // The dot of page 9 was joined in mode 1, so mode 3 does not show it; it is back once the mode
  // is 1 again.
  EXPECT_EQ(cfg.user().get_dot(9), 0);
  cfg.mode(1);
  EXPECT_EQ(cfg.user().get_dot(9), 1);
}

TEST_F(ConfigTest, ChangesAreSavedAtMostOnceASecond) {
  Config cfg;
  cfg.load();
  EXPECT_FALSE(cfg.save_if_due(0.0));  // nothing changed
  cfg.set_dot(3);
  // The time is passed in, so the test needs no waiting. This save at 10.0 starts the interval:
  // 10.5 is too early, and 11.0, exactly one second later, is already enough.
  EXPECT_TRUE(cfg.save_if_due(10.0));
  cfg.set_dot(4);
  EXPECT_FALSE(cfg.save_if_due(10.5));
  // Opening the store again shows that the refused save left 3 in the file. The 4 is still held by
  // cfg and is written by the next attempt.
  l::open_prefs(dir.path());
  EXPECT_EQ(l::load_int("d_0", 0), 3);
  EXPECT_TRUE(cfg.save_if_due(11.0));
  l::open_prefs(dir.path());
  EXPECT_EQ(l::load_int("d_0", 0), 4);
  EXPECT_FALSE(cfg.save_if_due(20.0));
}

TEST_F(ConfigTest, EverySetterMarksTheConfigurationChanged) {
  std::vector<std::pair<const char*, std::function<void(Config&)>>> setters = {
      {"mode", [](Config& c) { c.mode(2); }},
      {"dot_color", [](Config& c) { c.dot_color(3); }},
      {"dot_shape", [](Config& c) { c.dot_shape(1); }},
      {"small_kids", [](Config& c) { c.small_kids(1); }},
      {"change_difficulty", [](Config& c) { c.change_difficulty(); }},
      {"change_hint", [](Config& c) { c.change_hint(); }},
      {"math", [](Config& c) { c.math(2); }},
      {"change_ad", [](Config& c) { c.change_ad(); }},
      {"set_page", [](Config& c) { c.set_page(2); }},
      {"set_dot", [](Config& c) { c.set_dot(1); }},
      {"set_color", [](Config& c) { c.set_color(1, kRed, 0); }},
      {"clean", [](Config& c) { c.clean(); }},
      {"set_custom_color", [](Config& c) { c.set_custom_color(1, kRed); }},
      {"set_const_color", [](Config& c) { c.set_const_color(1, 200, 100, 50); }},
      {"reset_custom_colors", [](Config& c) { c.reset_custom_colors(); }},
      {"change_sound", [](Config& c) { c.change_sound(); }},
      {"change_music", [](Config& c) { c.change_music(); }},
  };
  for (auto& [name, set] : setters) {
    // A new Config for each setter keeps a change marked by one from covering for another that
    // marks nothing. The store is not emptied in between, so each load sees what earlier setters
    // saved.
    Config cfg;
    cfg.load();
    set(cfg);
    EXPECT_TRUE(cfg.dirty()) << name;
    cfg.save();
    EXPECT_FALSE(cfg.dirty()) << name;
  }
}

// Where a save goes: the preferences store, or the INI file of editions that keep their state in files.
struct SaveRoute {
  const char* name;
  l::Backend backend;
  const char* file;  // in the data folder
  const char* failure_said;  // the start of the log line that tells of a failed save
  int (*stored_dot)(const std::string& path);  // the last dot joined on page 1, as the file holds it
};

void PrintTo(const SaveRoute& r, std::ostream* os) { *os << r.name; }

// Each route brings its own reader for the finished file, so the recovery test can check either
// backend with the same steps.
const SaveRoute kSaveRoutes[] = {
    {"prefs_store", l::Backend::prefs_store, l::kPrefsFileName, "Impossible to save the preferences store",
     [](const std::string& path) {
       // A separate store object reads the file, so the answer cannot come from the memory of the
       // one the configuration saves through.
       engine::PrefsStore store;
       store.open(path);
       return store.get_int("d_0").value_or(0);
     }},
    {"ini_files", l::Backend::ini_files, "state/state.ini", "Impossible to save file: state/state.ini",
     [](const std::string&) { return IniFile("state/state").get("d_0", 0); }},  // read from the data folder
};

class FailedSave : public ConfigTest, public testing::WithParamInterface<std::tuple<SaveRoute, FailingWrite>> {
 protected:
  void SetUp() override {
    // The base comes first because the test's data folder belongs to it. Config::ini_l and
    // Config::ini_s are static and outlive a single test, so they are initialised again once the
    // backend is chosen.
    ConfigTest::SetUp();
    l::use_backend(route().backend);
    Config::ini_l.init();
    Config::ini_s.init();
  }
  void TearDown() override {
    // Runs even when an ASSERT ends the test early, so the path is not left broken for the base's
    // clean-up. After a full run it is the second call, which mend() has to bear.
    failure().mend(path());
    ConfigTest::TearDown();
  }
  const SaveRoute& route() const { return std::get<0>(GetParam()); }
  const FailingWrite& failure() const { return std::get<1>(GetParam()); }
  std::string path() const { return dir.file(route().file); }

  std::size_t lines_saying(const std::string& words) const {
    const auto& lines = engine::log_lines();
    // Inside the lambda, l is the log line and hides the namespace of the same name.
    return std::size_t(std::count_if(lines.begin(), lines.end(), [&](const auto& l) { return l.find(words) != l.npos; }));
  }
};

// The child's progress must not wait for the next change to be saved: a save that could not be
// written keeps the change waiting, the previous file whole, and the next timed save tries again.
TEST_P(FailedSave, KeepsThePreviousFileSaysWhyAndIsTriedAgain) {
  Config cfg;
  cfg.load();
  cfg.set_dot(5);
  ASSERT_TRUE(cfg.save());
  const std::string before = read_text(path());
  const std::string why = failure().described(path());

  failure().break_writes(path());
  cfg.set_dot(6);
  EXPECT_FALSE(cfg.save_if_due(10.0));
  EXPECT_TRUE(cfg.dirty()) << "the change still waits to be saved";
  EXPECT_EQ(read_text(path()), before);
  EXPECT_TRUE(logged(route().failure_said));
  EXPECT_EQ(lines_saying(why), 1u) << "one line names the file and the failure: " << why;

  // A failed attempt uses up the interval like a successful one: after the try at 10.0 the next is
  // made at 11.0.
  EXPECT_FALSE(cfg.save_if_due(10.5)) << "at most one attempt a second";
  EXPECT_EQ(lines_saying(why), 1u);
  EXPECT_FALSE(cfg.save_if_due(11.0)) << "still failing";
  EXPECT_EQ(lines_saying(why), 1u) << "a failure that recurs is told of once";
  // The write failed at 10.0 and again at 11.0. The first failure was logged and the second only
  // counted, hence "1 more time".
  const auto summary = engine::repeat_summary();
  ASSERT_EQ(summary.size(), 1u) << "and counted, for the line at exit";
  EXPECT_NE(summary[0].find("Happened 1 more time this run: " + std::string(route().failure_said)), std::string::npos)
      << summary[0];

  failure().mend(path());
  // No setter is called after the repair; the change still waiting from the failed attempts is
  // what gets written.
  EXPECT_TRUE(cfg.save_if_due(12.0));
  EXPECT_FALSE(cfg.dirty());
  EXPECT_EQ(route().stored_dot(path()), 6);
  EXPECT_FALSE(cfg.save_if_due(13.0)) << "nothing left to save";
}

// Pairs each backend with each way a write can fail, and joins the two names so that every test
// name stays unique.
INSTANTIATE_TEST_SUITE_P(Table, FailedSave, testing::Combine(testing::ValuesIn(kSaveRoutes), testing::ValuesIn(failing_writes())),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
                         });

TEST_F(ConfigTest, ScreenDefaults) {
  engine::device().width = 1280;
  engine::device().height = 600;
  // 600 pixels at 320 per inch are 1.875 inches, and 1280 by 600 is a little over twice as wide as
  // tall.
  engine::device().dpi = 320;  // under 2 inches tall, wide
  Config phone;
  phone.load();
  EXPECT_TRUE(phone.small());

  // With a density of 0 no size in inches can be worked out, so the layout stays normal.
  engine::device().dpi = 0;  // no density reported
  Config unknown;
  unknown.load();
  EXPECT_FALSE(unknown.small());

  int tv_defaults = 0;
  engine::device().dpi = 320;
  storage_hooks().is_tv = [] { return true; };
  storage_hooks().use_tv_input = [&] { ++tv_defaults; };
  // The screen is the one that counted as small above, yet a TV does not get the small layout.
  // Nothing is loaded here, so the constructor alone must ask the hooks.
  Config tv;
  EXPECT_FALSE(tv.small());
  EXPECT_GT(tv_defaults, 0);
}

TEST_F(ConfigTest, StoredSmallLayoutIsOnlyEverOne) {
  l::save_int("version", 2);
  // Only a stored 1 turns the small layout on; 2 is not taken as true.
  l::save_int("small", 2);
  Config cfg;
  cfg.load();
  EXPECT_FALSE(cfg.small());
  l::save_int("small", 1);
  Config again;
  again.load();
  EXPECT_TRUE(again.small());
}

class IniConfig : public ConfigTest {
 protected:
  void SetUp() override {
    ConfigTest::SetUp();
    l::use_backend(l::Backend::ini_files);
    Config::ini_l.init();
    Config::ini_s.init();
  }
};

TEST_F(IniConfig, WritesStateReadsPlatformAndStartsEachSaveEmpty) {
  write_text(dir.file("state/state.ini"), "stale=1\n");
  // The mode and name are only in this file, so finding them after the load shows that reading
  // goes to platform/ and not to state/.
  write_text(dir.file("platform/state.ini"), "version=2\nmode=4\nid=Ini Kid\n");
  const auto cwd = std::filesystem::current_path();
  // From inside the data folder a relative Assets/state/state.ini would reach the file written
  // next, so a save that went there would show. Until the folder is put back only EXPECT is used,
  // since a failed ASSERT would leave the test first.
  std::filesystem::current_path(dir.path());
  write_text(dir.file("Assets/state/state.ini"), "not ours\n");

  Config cfg;
  cfg.load();
  EXPECT_EQ(cfg.mode(), 4);
  EXPECT_EQ(cfg.user().name, "Ini Kid");
  cfg.set_dot(2);
  EXPECT_TRUE(cfg.save());
  std::filesystem::current_path(cwd);

  const std::string written = read_text(dir.file("state/state.ini"));
  EXPECT_EQ(written.find("stale"), std::string::npos);
  // rfind with position 0 looks only at the very start of the text, so this checks which lines
  // come first.
  EXPECT_EQ(written.rfind("version=2\nmusic=0\n", 0), 0u) << written.substr(0, 40);
  // The leading line break ties the match to a whole key; without it u1_mode=4 would match too.
  EXPECT_NE(written.find("\nmode=4\n"), std::string::npos);
  // In mode 4 the dot is stored under dr_0, not under the d_0 used in mode 1.
  EXPECT_NE(written.find("\ndr_0=2\n"), std::string::npos);
  EXPECT_EQ(read_text(dir.file("Assets/state/state.ini")), "not ours\n");
  EXPECT_EQ(read_text(dir.file("platform/state.ini")), "version=2\nmode=4\nid=Ini Kid\n");
  EXPECT_FALSE(std::filesystem::exists(store_path()));
}

}  // namespace

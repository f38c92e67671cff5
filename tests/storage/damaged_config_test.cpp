// Stores written by older builds, edited by hand or damaged load into a usable configuration,
// each odd value replaced by its default with a log line.
#include "storage/config.h"

#include "storage/config_user.h"
#include "tests/storage/store_fixture.h"
#include "tests/support/text_files.h"

using testing_support::read_text;
using testing_support::write_text;

namespace {

// A number put into the store as it stands, past the setters and their range checks, as a file
// edited by hand could hold it.
struct StoredValue {
  const char* key;
  int value;
};

struct DamagedCase {
  const char* name;
  // A list, because some damage lies only in how keys fit together: u_id=1 is wrong only while
  // u_count is 1.
  std::vector<StoredValue> values;
  const char* field;  // what to read back
  int expected;
  const char* logged;  // part of the log line, or "" when nothing is logged
};

void PrintTo(const DamagedCase& c, std::ostream* os) { *os << c.name; }

// Lets a table row name the setting it is about. The page, dot and region fields read the selected
// profile and its current page, so they also depend on which of those the load chose.
int read_field(Config& cfg, const std::string& field) {
  if (field == "mode") return cfg.mode();
  if (field == "dot_color") return cfg.dot_color();
  if (field == "dot_shape") return cfg.dot_shape();
  if (field == "difficulty") return cfg.difficulty();
  if (field == "hint") return cfg.hint();
  if (field == "small_kids") return cfg.small_kids();
  if (field == "math") return cfg.math();
  if (field == "music") return cfg.music;
  if (field == "sound") return cfg.sound;
  if (field == "users") return cfg.user_count();
  if (field == "user") return cfg.user().id;
  if (field == "page") return cfg.get_page();
  if (field == "dot") return cfg.get_dot();
  if (field == "regions") return cfg.user().page().colored_quantity();
  // The 0 returned below is also the expected value of many rows, so without this failure a
  // misspelt field name could pass unnoticed.
  ADD_FAILURE() << "unknown field " << field;
  return 0;
}

class DamagedStore : public StoreTest, public testing::WithParamInterface<DamagedCase> {};

TEST_P(DamagedStore, LoadsIntoAUsableConfiguration) {
  // The current format version comes first, so that the load reads the odd values instead of
  // setting the whole store aside.
  l::save_int("version", 2);
  for (const StoredValue& v : GetParam().values) l::save_int(v.key, v.value);
  Config cfg;
  cfg.load();
  EXPECT_EQ(read_field(cfg, GetParam().field), GetParam().expected);
  if (*GetParam().logged) {
    EXPECT_TRUE(logged(GetParam().logged)) << (engine::log_lines().empty() ? "nothing logged" : engine::log_lines()[0]);
  } else {
    // Rows with an empty text must load in silence; this catches valid limits such as mode 6 or
    // page 25 being reported as damage.
    EXPECT_TRUE(engine::log_lines().empty()) << engine::log_lines()[0];
  }
  // Whatever was read, the game can go on and save.
  cfg.set_dot(1);
  // Writes to the page and its regions after the load, so a bad count or page that had slipped
  // through would have to survive being used and saved.
  cfg.set_color(1, Colour32{1, 2, 3, 255}, 0);
  EXPECT_TRUE(cfg.save());
}

// Single values outside their range fall back to a default. Counts are checked against the records
// too: u_count=1 beside a key of profile 2 reads 3 profiles, and p_count=0 beside p_0 still reads
// that page, while u_count=2000000000 is held to 256. When a page id repeats, the first record
// with progress wins: p_0 and p_1 both 1 with only d_1=6 gives dot 6. A record with an invalid
// page id is dropped along with its progress, so d_1=9 does not reach page 1. math=0 becomes 33
// without a log line.
INSTANTIATE_TEST_SUITE_P(
    Table, DamagedStore,
    testing::Values(
        DamagedCase{"mode_too_high", {{"mode", 9}}, "mode", 1, "mode=9"},
        DamagedCase{"mode_zero", {{"mode", 0}}, "mode", 1, "mode=0"},
        DamagedCase{"mode_six", {{"mode", 6}}, "mode", 6, ""},
        DamagedCase{"dot_color_too_high", {{"dot_color", 7}}, "dot_color", 2, "dot_color=7"},
        DamagedCase{"dot_color_random", {{"dot_color", 4}}, "dot_color", 4, ""},
        DamagedCase{"dot_shape_negative", {{"dot_shape", -1}}, "dot_shape", 2, "dot_shape=-1"},
        DamagedCase{"difficulty_too_high", {{"difficulty", 5}}, "difficulty", 0, "difficulty=5"},
        DamagedCase{"hint_two", {{"hint", 2}}, "hint", 0, "hint=2"},
        DamagedCase{"small_kids_minus", {{"small_kids", -1}}, "small_kids", 0, "small_kids=-1"},
        DamagedCase{"math_zero", {{"math", 0}}, "math", 33, ""},
        DamagedCase{"math_negative", {{"math", -5}}, "math", 33, "math=-5"},
        DamagedCase{"math_too_large", {{"math", 20996}}, "math", 33, "math=20996"},
        DamagedCase{"math_largest", {{"math", 20995}}, "math", 20995, ""},
        DamagedCase{"music_seven", {{"music", 7}}, "music", 0, "music=7"},
        DamagedCase{"sound_negative", {{"sound", -1}}, "sound", 0, "sound=-1"},
        DamagedCase{"negative_profile_count", {{"u_count", -3}}, "users", 1, "u_count=-3"},
        DamagedCase{"huge_profile_count", {{"u_count", 2000000000}}, "users", 256, "u_count=2000000000"},
        DamagedCase{"profile_beyond_count", {{"u_count", 1}, {"u_id", 1}}, "user", 0, "u_id=1"},
        DamagedCase{"negative_profile", {{"u_id", -1}}, "user", 0, "u_id=-1"},
        DamagedCase{"huge_page_count", {{"p_count", 1 << 30}}, "page", 1, "p_count=1073741824"},
        DamagedCase{"page_id_out_of_range", {{"p_count", 1}, {"p_0", 99}, {"curent_page", 99}}, "page", 1, "p_0=99"},
        DamagedCase{"progress_of_a_page_out_of_range_is_not_mixed_into_page_one",
                    {{"p_count", 2}, {"p_0", 1}, {"d_0", 4}, {"p_1", 0}, {"d_1", 9}}, "dot", 4, "p_1=0"},
        DamagedCase{"current_page_out_of_range", {{"curent_page", -7}}, "page", 1, "curent_page=-7"},
        DamagedCase{"current_page_zero", {{"curent_page", 0}}, "page", 1, "curent_page=0"},
        DamagedCase{"current_page_beyond_the_last", {{"curent_page", 26}}, "page", 1, "curent_page=26"},
        DamagedCase{"current_page_last", {{"curent_page", 25}}, "page", 25, ""},
        DamagedCase{"profile_count_zero_keeps_profile_zeros_progress",
                    {{"u_count", 0}, {"p_count", 1}, {"p_0", 1}, {"d_0", 4}}, "dot", 4, "u_count=0"},
        DamagedCase{"profile_count_zero_gives_the_dot_style_of_a_fresh_install", {{"u_count", 0}}, "dot_shape", 2,
                    "u_count=0"},
        DamagedCase{"profile_count_too_small_keeps_the_later_profiles", {{"u_count", 1}, {"u2_p_count", 0}}, "users",
                    3, "u_count=1 leaves out stored records; reading 3"},
        DamagedCase{"page_count_zero_keeps_the_pages", {{"p_count", 0}, {"p_0", 1}, {"d_0", 4}}, "dot", 4,
                    "p_count=0 leaves out stored records; reading 1"},
        DamagedCase{"repeated_page_ids_keep_the_first_record",
                    {{"p_count", 3}, {"p_0", 1}, {"p_1", 1}, {"p_2", 1}, {"d_0", 4}}, "dot", 4,
                    "p_2=1 repeats an earlier record, which is kept"},
        DamagedCase{"repeated_page_id_whose_first_record_is_empty_reads_the_later",
                    {{"p_count", 2}, {"p_0", 1}, {"p_1", 1}, {"d_1", 6}}, "dot", 6,
                    "p_1=1 repeats an earlier record without progress"},
        DamagedCase{"dot_beyond_the_page", {{"p_count", 1}, {"p_0", 1}, {"d_0", 1000}}, "dot", 0, "d_0=1000"},
        DamagedCase{"negative_dot", {{"p_count", 1}, {"p_0", 1}, {"d_0", -2}}, "dot", 0, "d_0=-2"},
        DamagedCase{"negative_region_count", {{"p_count", 1}, {"p_0", 1}, {"m1c_0", -9}}, "regions", 0, "m1c_0=-9"},
        DamagedCase{"huge_region_count", {{"p_count", 1}, {"p_0", 1}, {"m1c_0", 1 << 30}}, "regions", 0,
                    "m1c_0=1073741824"},
        DamagedCase{"huge_custom_colour_count", {{"p_count", 1}, {"p_0", 1}, {"cc_0", 999999}}, "regions", 0,
                    "cc_0=999999"},
        DamagedCase{"older_form_region_out_of_a_byte", {{"p_count", 1}, {"p_0", 1}, {"m1c_0", 1}, {"m1c_0_0", 300}},
                    "regions", 0, "m1c_0_0=300"}),
    [](const auto& info) { return std::string(info.param.name); });

// A value of the wrong type is not converted, even where its text would make a valid number: mode
// "4" gives 1, not 4. The damage stays with its own key, and the rest of the store is still read.
TEST_F(StoreTest, TextWhereNumbersBelongGivesTheDefaults) {
  l::save_int("version", 2);
  l::save_string("mode", "4");
  l::save_string("u_count", "many");
  // The opposite mix-up, a number under a key that holds text.
  l::save_int("id", 12);  // the name is a string
  Config cfg;
  cfg.load();
  EXPECT_EQ(cfg.mode(), 1);
  EXPECT_EQ(cfg.user_count(), 1);
  EXPECT_EQ(cfg.user().name, "Player");
  // Each wrong type gets its own line, which names the key and, for the mode and the name, the
  // value used in its place.
  for (const char* said : {"mode is text where a number belongs; using 1", "u_count is text where a number belongs",
                           "id is a number where text belongs; using \"Player\""})
    EXPECT_TRUE(logged(said)) << said;
}

TEST_F(StoreTest, AnUnreadableStoreFileStartsAsAFreshInstall) {
  write_text(store_path(), "definitely not a store");
  // The store is already open when the file is overwritten, so it has to be opened again to meet
  // the bad content.
  l::open_prefs(dir.path());
  Config cfg;
  cfg.load();
  EXPECT_EQ(cfg.mode(), 1);
  EXPECT_TRUE(logged("is unusable"));
  // The unreadable bytes are kept in a copy before anything is saved, so the new store can take
  // the old name without losing them.
  EXPECT_EQ(read_text(store_path() + ".damaged-1"), "definitely not a store");
  cfg.set_dot(2);
  EXPECT_TRUE(cfg.save());
  // Reads back from the file, to show that the save replaced the unreadable content with a store
  // that opens and holds the new dot.
  l::open_prefs(dir.path());
  EXPECT_EQ(l::load_int("d_0", 0), 2);
}

}  // namespace

/*
 * Pins down how IniFile turns text into an ordered table of keys, values and comments, and writes
 * it back. The parsing tests put literal text into the test's own folder and read it through the
 * constructor; the others fill a table with set and then query it, save it or load over it.
 * Entries are compared by position as well as by key, because their order is part of the contract.
 * The tests at the end make saving or loading fail and check the log and what the table or the old
 * file still holds.
 */
#include "storage/ini_file.h"

#include <filesystem>

#include "engine/files/files.h"
#include "tests/storage/store_fixture.h"
#include "tests/support/text_files.h"

using testing_support::read_text;
using testing_support::write_text;

namespace {

class IniFileTest : public StoreTest {
 protected:
  IniFile read(const std::string& text) {
    write_text(dir.file("t.ini"), text);
    return IniFile("t");
  }
};

// The second comment replaces the first while both wait for x. Saving writes "; b" with a space
// the input lacked, so a saved file need not match its source byte for byte.
TEST_F(IniFileTest, OnlyTheLastOfSeveralCommentsCounts) {
  IniFile ini = read(";a\n;b\nx=1\n");
  ASSERT_EQ(ini.entries().size(), 1u);
  EXPECT_EQ(ini.entries()[0].comment, "b");
  EXPECT_EQ(ini.get("x", 0), 1);
  ASSERT_TRUE(ini.save("t"));
  EXPECT_EQ(read_text(dir.file("t.ini")), "; b\nx=1\n");
}

// A comment waits for the next real entry: the blank line, the line without an equals sign and the
// line with an empty key do not use it up. The closing comment has no entry after it and is
// dropped.
TEST_F(IniFileTest, CommentIsTrimmedAndSurvivesIgnoredLines) {
  IniFile ini = read(";  first run \t\n\nno equals here\n=starts with equals\nu_count=1\n; lost at the end\n");
  ASSERT_EQ(ini.entries().size(), 1u);
  EXPECT_EQ(ini.entries()[0].key, "u_count");
  EXPECT_EQ(ini.entries()[0].comment, "first run");
}

// A line splits at its first equals sign, so "a==b" gives the value "=b". Spaces belong to the
// key, which is why "key" finds nothing while " key " does.
TEST_F(IniFileTest, NothingIsTrimmedFromKeysAndValues) {
  IniFile ini = read("a==b\n key = value \nMode=1\nmode=2\n");
  EXPECT_EQ(ini.get("a"), "=b");
  EXPECT_EQ(ini.get(" key "), " value ");
  EXPECT_EQ(ini.get("key"), "");
  EXPECT_EQ(ini.get("Mode", 0), 1);
  EXPECT_EQ(ini.get("mode", 0), 2);
}

TEST_F(IniFileTest, ReadsEveryLineEndingAndSkipsAByteOrderMark) {
  // The literal is split after the mark because a hex escape takes in every hex digit that
  // follows, and the "a" of "a=1" is one.
  IniFile ini = read("\xEF\xBB\xBF" "a=1\rb=2\r\nc=3\nd=4");
  EXPECT_EQ(ini.get("a", 0), 1);
  EXPECT_EQ(ini.get("b", 0), 2);
  EXPECT_EQ(ini.get("c", 0), 3);
  EXPECT_EQ(ini.get("d", 0), 4);
  EXPECT_EQ(ini.entries().size(), 4u);
}

// The second a=3 overwrites value and comment in place, so "a" stays ahead of "b".
TEST_F(IniFileTest, RepeatedKeyKeepsFirstPlaceAndLastValue) {
  IniFile ini = read("a=1\nb=2\n;c\na=3\n");
  ASSERT_EQ(ini.entries().size(), 2u);
  EXPECT_EQ(ini.entries()[0].key, "a");
  EXPECT_EQ(ini.entries()[0].value, "3");
  EXPECT_EQ(ini.entries()[0].comment, "c");
}

TEST_F(IniFileTest, SettingAgainKeepsPlaceAndClearsComment) {
  IniFile ini;
  ini.set("first", 1, "note");
  ini.set("second", "two");
  ini.set("first", 5);
  ASSERT_EQ(ini.entries().size(), 2u);
  EXPECT_EQ(ini.entries()[0].key, "first");
  EXPECT_EQ(ini.entries()[0].value, "5");
  EXPECT_EQ(ini.entries()[0].comment, "");
}

struct IntCase {
  const char* text;
  int expected;  // with default -99
};

// GoogleTest finds this by argument type, so it must stay in the namespace of IntCase.
void PrintTo(const IntCase& c, std::ostream* os) { *os << '"' << c.text << '"'; }

class IniInteger : public testing::TestWithParam<IntCase> {};

TEST_P(IniInteger, ParsesOr32BitDefault) {
  IniFile ini;
  ini.set("k", GetParam().text);
  EXPECT_EQ(ini.get("k", -99), GetParam().expected);
}

// Blanks around the number are accepted, but a sign must touch its digits. One step beyond either
// 32-bit limit gives the default, and 4294967296 would become 0 if it were merely cut to 32 bits.
// Leading zeros are no overflow.
INSTANTIATE_TEST_SUITE_P(Table, IniInteger,
                         testing::Values(IntCase{"", -99}, IntCase{"12a", -99}, IntCase{"4294967296", -99},
                                         IntCase{"2147483648", -99}, IntCase{"-2147483649", -99},
                                         IntCase{" 42 ", 42}, IntCase{"\t42\r", 42}, IntCase{"-3", -3},
                                         IntCase{"+7", 7}, IntCase{"2147483647", 2147483647},
                                         IntCase{"-2147483648", -2147483647 - 1}, IntCase{"- 3", -99},
                                         IntCase{"-", -99}, IntCase{"0x10", -99}, IntCase{"1 2", -99},
                                         IntCase{"00000000000000000042", 42}));

TEST_F(IniFileTest, AbsentKeyGivesTheDefaults) {
  IniFile ini;
  EXPECT_EQ(ini.get("nothing", 7), 7);
  EXPECT_EQ(ini.get("nothing"), "");
  EXPECT_EQ(ini.get("nothing", std::string("d")), "d");
}

TEST_F(IniFileTest, LoadingAMissingFileKeepsTheTable) {
  IniFile ini;
  ini.set("kept", 1);
  ini.load("does/not/exist");
  EXPECT_EQ(ini.get("kept", 0), 1);
}

TEST_F(IniFileTest, SaveCreatesTheSubFolderAndRoundTrips) {
  IniFile ini;
  ini.set("id", "Player", "name");
  ini.set("mode", -4);
  ASSERT_TRUE(ini.save("state/state"));
  EXPECT_EQ(read_text(dir.file("state/state.ini")), "; name\nid=Player\nmode=-4\n");
  IniFile back("state/state");
  EXPECT_EQ(back.get("mode", 0), -4);
  EXPECT_EQ(back.entries()[0].comment, "name");
}

// EXPECT rather than ASSERT on the save lets the test go on to switch the simulated failure off,
// even when the save unexpectedly succeeds.
TEST_F(IniFileTest, FailedSaveIsLoggedAndKeepsTheOldFile) {
  write_text(dir.file("state/state.ini"), "old=1\n");
  engine::files::simulate_write_failure({{engine::files::WriteStep::create, EROFS}});
  IniFile ini;
  ini.set("new", 2);
  EXPECT_FALSE(ini.save("state/state"));
  engine::files::simulate_write_failure(std::nullopt);
  EXPECT_TRUE(logged("Impossible to save file: state/state.ini"));
  EXPECT_TRUE(logged("warning: "));
  EXPECT_EQ(read_text(dir.file("state/state.ini")), "old=1\n");
}

// Unlike a missing file, which leaves the table alone, a path that exists but cannot be read
// empties it: "before" is gone.
TEST_F(IniFileTest, UnreadableFileIsLoggedByItsBareName) {
  std::filesystem::create_directories(dir.file("odd.ini"));  // a folder where the file should be
  IniFile ini;
  ini.set("before", 1);
  ini.load("odd");
  EXPECT_TRUE(logged("Impossible to open file: odd.ini"));
  EXPECT_TRUE(ini.entries().empty());
}

}  // namespace

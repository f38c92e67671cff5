// The page text files: line ends, exactly n records, and every malformed count, index or number
// refused with a reason (dot file) or the record skipped (region file).
#include <gtest/gtest.h>

#include "puzzle/page_text.h"

namespace {

using puzzle::parse_dot_file;
using puzzle::parse_region_file;

// Because "\r\n" is never paired up, a file saved with such line ends gains an empty line after
// each record, which the last damaged dot file case below relies on. The final piece counts as a
// line without any line end.
TEST(PageText, EveryLineFeedAndCarriageReturnEndsALine) {
  const auto lines = puzzle::split_lines("2\r\na\rb\nc");
  ASSERT_EQ(lines.size(), 5u);
  EXPECT_EQ(lines[0], "2");
  EXPECT_EQ(lines[1], "");  // "\r\n" is two line ends
  EXPECT_EQ(lines[2], "a");
  EXPECT_EQ(lines[3], "b");
  EXPECT_EQ(lines[4], "c");
}

TEST(PageText, NumbersInTheInvariantNotationOnly) {
  float f = 0;
  EXPECT_TRUE(puzzle::parse_float("12.5", f));
  EXPECT_EQ(f, 12.5f);
  EXPECT_TRUE(puzzle::parse_float("-3", f));
  EXPECT_TRUE(puzzle::parse_float(" 1e2 ", f));
  EXPECT_EQ(f, 100.0f);
  // The whole text has to be one finite number: "12a" fails on what is left over, and "1e999" is
  // refused as too large instead of becoming infinity.
  for (const char* bad : {"", "1,5", "1.2.3", "nan", "inf", "1e999", "0x10", "--1", ".", "1e", "12a"})
    EXPECT_FALSE(puzzle::parse_float(bad, f)) << bad;
  int i = 0;
  EXPECT_TRUE(puzzle::parse_int("+7", i));
  EXPECT_EQ(i, 7);
  for (const char* bad : {"", "7.0", "99999999999", "seven", "+"}) EXPECT_FALSE(puzzle::parse_int(bad, i)) << bad;
}

TEST(PageText, TheCountDecidesHowManyRecordsAreRead) {
  std::string why;
  // The third record has an index outside 0..1 and no numbers, so reading past the count would
  // refuse the file. Fields beyond the third are ignored.
  const auto dots = parse_dot_file("2\n1\t5.5\t6\n0\t1\t2\textra field\n7\tignored\tline\n", why);
  ASSERT_TRUE(dots) << why;
  ASSERT_EQ(dots->size(), 2u);
  // File order is kept; the index gives the number.
  EXPECT_EQ((*dots)[0].index, 1);
  EXPECT_EQ((*dots)[0].x, 5.5f);
  EXPECT_EQ((*dots)[1].index, 0);
  EXPECT_EQ((*dots)[1].y, 2.0f);
  // A count of zero gives a present but empty list, which callers can tell from a refusal.
  const auto none = parse_dot_file("0\n", why);
  ASSERT_TRUE(none);
  EXPECT_TRUE(none->empty());
}

struct BadDots {
  const char* text;
  const char* reason_part;
};

class DamagedDotFile : public ::testing::TestWithParam<BadDots> {};

TEST_P(DamagedDotFile, IsRefusedWithAReason) {
  std::string why;
  EXPECT_FALSE(parse_dot_file(GetParam().text, why));
  EXPECT_NE(why.find(GetParam().reason_part), std::string::npos) << why;
}

// The accepted indices are each of 0..count-1 exactly once, in whatever order. In the last case
// the "\r\n" after the count leaves an empty line where record 0 is expected, so it fails for its
// fields, not for its count.
INSTANTIATE_TEST_SUITE_P(PageText, DamagedDotFile,
                         ::testing::Values(BadDots{"", "is not a number"}, BadDots{"two\n", "is not a number"},
                                           BadDots{"34\n", "outside 0..33"}, BadDots{"-1\n", "outside 0..33"},
                                           BadDots{"3\n0\t1\t1\n1\t2\t2\n", "but 2 records follow"},
                                           BadDots{"2\n0\t1\t1\n0\t2\t2\n", "comes twice"},
                                           BadDots{"2\n0\t1\t1\n2\t2\t2\n", "is not one of 0..1"},
                                           BadDots{"1\n-1\t1\t1\n", "is not one of 0..0"},
                                           BadDots{"1\n0\t1\n", "fields"},
                                           BadDots{"1\n0\tnan\t1\n", "not a pair of numbers"},
                                           BadDots{"1\n0\t1,5\t1\n", "not a pair of numbers"},
                                           BadDots{"1\n0\t1\t1e999\n", "not a pair of numbers"},
                                           BadDots{"2\r\n0\t1\t1\r\n1\t2\t2\r\n", "fields"}));

TEST(PageText, RegionRecordsOutsideOneByteRepeatedOrWithoutMeshAreSkipped) {
  // Six records give two kept and four problems, listed in file order: 256, -1, the second 1 and
  // the nameless 2. The first record of a number wins, so "again" does not replace "region1".
  const auto file = parse_region_file("6\n1\tregion1\n256\tregion256\n-1\tx\n1\tagain\n2\t\n3\tregion3\n");
  ASSERT_EQ(file.records.size(), 2u);
  EXPECT_EQ(file.records[0].number, 1);
  EXPECT_EQ(file.records[0].mesh, "region1");
  EXPECT_EQ(file.records[1].number, 3);
  ASSERT_EQ(file.problems.size(), 4u);
  EXPECT_NE(file.problems[0].find("256"), std::string::npos);
  EXPECT_NE(file.problems[2].find("comes twice"), std::string::npos);
  EXPECT_NE(file.problems[3].find("names no mesh"), std::string::npos);
}

TEST(PageText, ARegionCountBeyondTheRecordsKeepsTheRecordsThereAre) {
  // Both ends of the byte range, 0 and 255, are accepted. Unlike a dot file, a short region file
  // keeps what it has; only an unreadable count, as in "many", gives up the good record after it.
  const auto file = parse_region_file("5\n0\tregion0\n255\tregion255\n");
  EXPECT_EQ(file.records.size(), 2u);
  ASSERT_EQ(file.problems.size(), 1u);
  EXPECT_NE(file.problems[0].find("5 regions but 2"), std::string::npos);
  EXPECT_TRUE(parse_region_file("many\n1\tregion1\n").records.empty());
}

}  // namespace

// The page lists a teacher writes after --pages.
#include <gtest/gtest.h>

#include "printing/page_list.h"

namespace {

struct GoodList {
  const char* text;
  std::vector<int> pages;
};

// Order and repeats must survive: "3,1" stays 3, 1 and "2,2" gives page 2 twice.
TEST(PageList, ReadsPagesAndRangesInTheOrderWritten) {
  const GoodList cases[] = {
      {"1", {1}},
      {"1,5-7", {1, 5, 6, 7}},
      {"25", {25}},
      {"7-7", {7}},
      {"3,1", {3, 1}},
      {"2,2", {2, 2}},
  };
  for (const auto& c : cases) {
    std::string error;
    const auto pages = printing::parse_page_list(c.text, 1, 25, error);
    // Stops the test on a refusal, since the next check dereferences the result.
    ASSERT_TRUE(pages) << c.text << ": " << error;
    EXPECT_EQ(*pages, c.pages) << c.text;
  }
  std::string error;
  // Both ends of a range count: 25 - 1 + 1 = 25 pages.
  EXPECT_EQ(printing::parse_page_list("1-25", 1, 25, error)->size(), 25u);
}

struct BadList {
  const char* text;
  const char* says;  // part of the message
};

// One bad item refuses the whole list, even after a good one: for "1,30-31" the message names 30,
// the first page out of range. An item that can't be read is quoted whole, so the nothing after
// the comma in "1," shows as ''.
TEST(PageList, RefusesWhatIsNotAListOfPagesAndSaysWhy) {
  const BadList cases[] = {
      {"", "no pages"},
      {"0", "no page 0"},
      {"26", "no page 26"},
      {"1,30-31", "no page 30"},
      {"7-5", "runs backwards"},
      {"1,,2", "'' is not a page"},
      {"1,", "'' is not a page"},
      {"a", "'a' is not a page"},
      {"1-", "'1-' is not a page"},
      {"-3", "'-3' is not a page"},
      {"1-2-3", "'1-2-3' is not a page"},
      {" 1", "' 1' is not a page"},
      {"99999999999", "is not a page"},
  };
  for (const auto& c : cases) {
    std::string error;
    EXPECT_FALSE(printing::parse_page_list(c.text, 1, 25, error)) << c.text;
    EXPECT_NE(error.find(c.says), std::string::npos) << c.text << ": " << error;
  }
}

}  // namespace

// The digest check: only a bundle whose first 32 digest characters are the edition's own passes;
// every other case (a different character, a short text, none, no such edition or page) is named.
#include <gtest/gtest.h>

#include <string>

#include "puzzle/crc.h"
#include "puzzle/page_digest_check.h"

namespace {

constexpr int this_edition = 11;  // the edition whose bundles the build makes

std::string expected(int page) { return crc::p[this_edition - 10][page - 1]; }

TEST(PageDigest, TheEditionsOwnDigestPassesForEveryPage) {
  for (int page = 1; page <= 25; ++page) {
    ASSERT_EQ(expected(page).size(), 32u) << page;
    std::string text = expected(page) + "\nanything after the 32 characters";
    EXPECT_EQ(puzzle::digest_problem(this_edition, page, text), "") << page;
  }
}

struct DigestCase {
  const char* name;
  int edition;
  int page;
  std::string (*digest)();  // null: the bundle has none
  const char* problem_part;
};

std::string off_by_one_character() {
  std::string d = expected(3);
  d[31] = d[31] == '0' ? '1' : '0';
  return d;
}
std::string thirty_one_characters() { return expected(3).substr(0, 31); }
std::string good_page3() { return expected(3); }
std::string page4_digest() { return expected(4); }

const DigestCase digest_cases[] = {
    {"OneCharacterOff", this_edition, 3, off_by_one_character, "differs at character 32"},
    {"TooShort", this_edition, 3, thirty_one_characters, "31 characters"},
    {"Missing", this_edition, 3, nullptr, "no digest"},
    {"AnotherPagesDigest", this_edition, 3, page4_digest, "differs at character"},
    {"EditionBelowTheTable", 9, 3, good_page3, "no digest table"},
    {"EditionAboveTheTable", 14, 3, good_page3, "no digest table"},
    {"EditionWithoutPages", 12, 3, good_page3, "ships no such page"},
    {"PageZero", this_edition, 0, good_page3, "no such page"},
    {"Page26", this_edition, 26, good_page3, "no such page"},
};

class DigestProblems : public ::testing::TestWithParam<DigestCase> {};

TEST_P(DigestProblems, AreNamed) {
  const DigestCase& c = GetParam();
  std::string problem;
  if (c.digest) problem = puzzle::digest_problem(c.edition, c.page, c.digest());
  else problem = puzzle::digest_problem(c.edition, c.page, std::nullopt);
  EXPECT_NE(problem.find(c.problem_part), std::string::npos) << problem;
}

INSTANTIATE_TEST_SUITE_P(PageDigest, DigestProblems, ::testing::ValuesIn(digest_cases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

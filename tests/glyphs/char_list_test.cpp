// The list of characters the build bakes.
#include <gtest/gtest.h>

#include "tools/glyphs/char_list.h"

namespace {

struct ListCase {
  // Becomes the end of the test's name, so it must be unique and hold only letters, digits or
  // underscores.
  const char* name;
  const char* text;
  std::u32string expected;
};

class CharList : public testing::TestWithParam<ListCase> {};

TEST_P(CharList, Reads) {
  std::string why;
  auto chars = glyphs::parse_char_list(GetParam().text, &why);
  // Stops here on a refusal, since the next line dereferences the result; an empty text must still
  // give a list, just one with no characters.
  ASSERT_TRUE(chars) << why;
  EXPECT_EQ(*chars, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    All, CharList,
    testing::Values(ListCase{"SpacesDoNotCount", "0 1\t2\r\n", U"012"},
                    ListCase{"CommentsDoNotCount", "# digits\nAB # and so on\n", U"AB"},
                    ListCase{"CodePointWords", "U+0020 U+41", U" A"},
                    ListCase{"LettersThatLookLikeACodePointWord", "U+G U+", U"U+G"},
                    ListCase{"EachCharacterOnceInFirstOrder", "ЖAЖ\nA ё", U"ЖAё"},
                    ListCase{"NoLastLineBreak", "×÷", U"×÷"},
                    ListCase{"Empty", "", U""}),
    [](const testing::TestParamInfo<ListCase>& info) { return std::string(info.param.name); });

TEST(CharList, RefusesDamagedLines) {
  struct Bad {
    const char* text;
    const char* line;
  };
  // The byte C3 opens a two-byte UTF-8 sequence that the line break cuts short, and U+110000 is
  // one past the last code point, U+10FFFF. Lines count from 1, comment and blank ones included.
  for (const Bad& bad : {Bad{"AB\nC\xC3\n", "line 2"}, Bad{"#\n\nU+110000", "line 3"}}) {
    std::string why;
    EXPECT_FALSE(glyphs::parse_char_list(bad.text, &why)) << bad.text;
    EXPECT_NE(why.find(bad.line), std::string::npos) << why;
  }
}

}  // namespace

// The command line: every option parses, and every wrong one is named in a short printable message.
#include <gtest/gtest.h>

#include "program/options.h"
#include "program/quoted_text.h"

namespace {

using program::parse_options;

// Hands parse_options() argument lists as a command line would give them and looks at the two
// parts of its result: the error, empty on success, and the options. The options are looked at
// once the error is known to be empty. Wrong input is judged by the error text, which has to name
// the option at fault and stay short and printable whatever was typed.
TEST(Options, EveryOptionParses) {
  const auto r = parse_options({"--headless", "--data-dir", "/d", "--assets", "/a", "--size", "720x1280", "--dpi",
                                "320", "--lang", "ru", "--tv", "--seed", "42", "--dt", "0.02", "--frames", "9",
                                "--pref", "music=2", "--pref", "name=Ann=1", "--script", "s.txt", "--dump-scene",
                                "s.json", "--dump-prefs", "p.json", "--demo", "--full-redraw"});
  ASSERT_EQ(r.error, "");
  const auto& o = r.options;
  EXPECT_TRUE(o.headless && o.tv && o.demo && o.full_redraw);
  EXPECT_EQ(o.width, 720);
  EXPECT_EQ(o.height, 1280);
  EXPECT_EQ(o.lang, "ru");
  EXPECT_EQ(o.seed, 42u);
  EXPECT_FLOAT_EQ(o.dt, 0.02f);
  EXPECT_EQ(o.frames, 9);
  ASSERT_EQ(o.prefs.size(), 2u);
  EXPECT_EQ(std::get<int>(o.prefs[0].second), 2);
  EXPECT_EQ(o.prefs[1].first, "name");
  // The argument is split at its first equals sign, so name=Ann=1 keeps the second one in its
  // value.
  EXPECT_EQ(std::get<std::string>(o.prefs[1].second), "Ann=1");
  EXPECT_EQ(o.demo_pages, 1) << "the demo plays one page unless told";
  const auto pages = parse_options({"--demo-pages", "3"});
  ASSERT_EQ(pages.error, "");
  EXPECT_TRUE(pages.options.demo) << "more pages of the demo are the demo";
  EXPECT_EQ(pages.options.demo_pages, 3);
}

TEST(Options, PrefValuesAreIntegersOnlyWhenTheyParseAsOne) {
  // An int ends at 2147483647, so 2147483648 is one too many and stays a string, as do an empty
  // value and one with a letter or a space beside its digits. None of these is an error.
  struct Case { const char* arg; bool is_int; } cases[] = {
      {"k=12", true}, {"k=-2147483648", true}, {"k=2147483648", false}, {"k=12a", false}, {"k=", false}, {"k= 1", false}};
  for (const auto& c : cases) {
    const auto r = parse_options({"--pref", c.arg});
    ASSERT_EQ(r.error, "") << c.arg;
    EXPECT_EQ(std::holds_alternative<int>(r.options.prefs[0].second), c.is_int) << c.arg;
  }
}

TEST(Options, WrongOptionsAreNamed) {
  // 0x10 has the form of width 0 by height 10. 1000000001 is one past the largest frame count
  // taken, and the longer row of nines would overflow even a signed 64-bit integer. a.png is a
  // good value: it is the pairing with --headless that is refused.
  struct Case { std::vector<std::string> args; const char* names; } cases[] = {
      {{"--bogus"}, "--bogus"},
      {{"--frames"}, "--frames"},
      {{"--frames", "-1"}, "--frames"},
      {{"--frames", "ten"}, "--frames"},
      {{"--size", "100"}, "--size"},
      {{"--size", "0x10"}, "--size"},
      {{"--dt", "0"}, "--dt"},
      {{"--dt", "nan"}, "--dt"},
      {{"--seed", "-3"}, "--seed"},
      {{"--demo-pages", "0"}, "--demo-pages"},
      {{"--demo-pages", "101"}, "--demo-pages"},
      {{"--pref", "=1"}, "--pref"},
      {{"--headless", "--screenshot", "a.png"}, "--screenshot"},
      {{"--frames", "1000000001"}, "--frames"},
      {{"--frames", "99999999999999999999"}, "--frames"},
      {{"--data-dir", ""}, "--data-dir"},
      {{"--assets", ""}, "--assets"},
      {{"--script", ""}, "--script"},
      {{"--dump-scene", ""}, "--dump-scene"},
      {{"--dump-prefs", ""}, "--dump-prefs"},
      {{"--screenshot", ""}, "--screenshot"},
  };
  for (const auto& c : cases) {
    const auto r = parse_options(c.args);
    EXPECT_NE(r.error.find(c.names), std::string::npos) << c.args[0] << " -> " << r.error;
  }
}


TEST(Options, MessagesQuoteAShortPrintableExcerptOfTheArgument) {
  const std::string huge(1'000'000, 'q');
  const std::string binary = "\x02\xFE\n";
  // The long argument tests the length of the message and the binary one its bytes, each both in
  // place of an option's name and as a value.
  const std::vector<std::vector<std::string>> cases = {
      {"--" + huge}, {binary}, {"--size", huge}, {"--dpi", binary}, {"--pref", huge}, {"--scene", binary},
  };
  for (const auto& args : cases) {
    const auto r = parse_options(args);
    ASSERT_NE(r.error, "");
    // Four characters for each quoted one leave room for an escape such as \x02, and 80 for the
    // words around the excerpt.
    EXPECT_LT(r.error.size(), 4 * program::quoted_text_limit + 80) << r.error.substr(0, 200);
    for (const unsigned char ch : r.error) EXPECT_TRUE(ch >= 0x20 && ch < 0x7F) << "raw byte " << int(ch);
  }
}

TEST(Options, TheLargestFrameCountIsTaken) {
  const auto r = parse_options({"--frames", "1000000000"});
  ASSERT_EQ(r.error, "");
  EXPECT_EQ(r.options.frames, 1000000000);
}

}  // namespace

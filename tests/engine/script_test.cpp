// Scripts: every command parses; a malformed line, a number out of range and a file that cannot be
// read are reported with the line or the file, in a short printable message.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/scene/scene.h"
#include "program/quoted_text.h"
#include "program/script.h"
#include "tests/support/temp_folder.h"

namespace {

using program::parse_script;

// Covers each command once or more, together with full-line comments, trailing comments and blank
// lines, none of which may yield a command of their own.
TEST(Script, EveryCommandParses) {
  const auto s = parse_script(
      "# a comment\n"
      "frames 3\nmouse 10 20\nmouse_down\nmouse_up\ntouch_down 1 2\ntouch_move 3 4\ntouch_up\n"
      "key_down escape  # trailing comment\nkey_up escape\npad_down action1\npad_up command\n"
      "pad_axis left_x -0.5\npoint level/5\npoint color3 2\nfocus lost\nfocus gained\npause\nresume\n"
      "resize 800 600\nrebuild\n\n");
  ASSERT_EQ(s.error, "");
  // Commands are numbered from 0 in script order, so "frames 3" is 0, "point color3 2" is 13 and
  // "rebuild" is 19. Inserting a line into the text above shifts the indices checked below.
  EXPECT_EQ(s.commands.size(), 20u);
  EXPECT_EQ(s.commands[19].op, program::ScriptCommand::Op::rebuild);
  EXPECT_EQ(s.commands[0].frames, 3);
  EXPECT_EQ(s.commands[13].index, 2);
}

TEST(Script, MalformedLinesNameTheLine) {
  struct Case { const char* text; const char* expect; } cases[] = {
      {"frames\n", "line 1"},
      {"frames 2\nfly 1 2\n", "line 2"},
      {"\n\nmouse 1\n", "line 3"},
      {"mouse a b\n", "line 1"},
      {"frames 1.5\n", "line 1"},
      {"pad_down jump\n", "line 1"},
      {"pad_axis left_x 2\n", "line 1"},
      {"focus maybe\n", "line 1"},
      {"point\n", "line 1"},
      {"point a 0\n", "line 1"},
      {"resize -1 10\n", "line 1"},
      {"frames 1\nrebuild now\n", "line 2"},
  };
  for (const auto& c : cases) {
    const auto s = parse_script(c.text);
    EXPECT_NE(s.error.find(c.expect), std::string::npos) << c.text << " -> " << s.error;
  }
}

// The parser must check the range before converting to an integer, because converting a double
// such as 1e300 or nan to an integer type is undefined in C++. Fractions are refused too where a
// whole number is needed, as in "point app 2.5".
TEST(Script, NumbersOutOfRangeAreRefusedNamingTheLine) {
  // Each comes after a good first line, so the message must name line 2.
  const char* const lines[] = {
      "frames 1e300",         "frames 9.3e18",       "frames 1000000001", "frames -1",
      "frames inf",           "frames nan",          "point app 1e300",   "point app 1000001",
      "point app 2.5",        "point app -1e300",    "mouse 1e300 0",     "mouse 0 -1000001",
      "touch_down 2e6 1",     "touch_move 1 nan",    "touch_move 1 -inf", "resize 1e300 10",
      "resize 10 -1e300",     "resize 640.5 480",    "pad_axis left_x 1e300",
  };
  for (const char* line : lines) {
    const auto s = parse_script(std::string("frames 1\n") + line + "\n");
    EXPECT_NE(s.error.find("script line 2:"), std::string::npos) << line << " -> " << s.error;
  }
}

// The counterpart of the refusals above: the limits themselves are allowed, so 1000000000 frames
// pass while 1000000001 do not. Exponent notation is fine as long as the value is whole, as with
// 1e9.
TEST(Script, NumbersAtTheirLimitsAreTaken) {
  struct Case { const char* line; long frames; int index; float x; } cases[] = {
      {"frames 1000000000", 1000000000, 1, 0}, {"frames 0", 0, 1, 0}, {"frames 1e9", 1000000000, 1, 0},
      {"point app 1000000", 0, 1000000, 0},    {"mouse 1000000 -1000000", 0, 1, 1e6f},
      {"touch_down -1e6 1e6", 0, 1, -1e6f},
  };
  for (const auto& c : cases) {
    const auto s = parse_script(std::string(c.line) + "\n");
    ASSERT_EQ(s.error, "") << c.line;
    ASSERT_EQ(s.commands.size(), 1u);
    // The fields a command doesn't use are compared as well, so each row also fixes the defaults:
    // 0 frames, index 1 and x 0.
    EXPECT_EQ(s.commands[0].frames, c.frames) << c.line;
    EXPECT_EQ(s.commands[0].index, c.index) << c.line;
    EXPECT_EQ(s.commands[0].event.input.position.x, c.x) << c.line;
  }
}

TEST(Script, MessagesQuoteAShortPrintableExcerptOfTheLine) {
  // Five million characters show that the message length does not depend on the length of the
  // input line.
  const std::string huge(5'000'000, 'x');
  const std::string binary = "\x01\xFF\x7F\x1B[2J";
  struct Case { std::string text; std::string shows; } cases[] = {
      {huge + "\n", "'" + std::string(program::quoted_text_limit, 'x') + "'..."},
      {"pad_down " + huge + "\n", "unknown pad button 'xxx"},
      {"pad_axis " + huge + " 0\n", "unknown pad axis 'xxx"},
      {binary + "\n", "'\\x01\\xFF\\x7F\\x1B[2J'"},
      {"mouse_down " + binary + "\n", "'mouse_down' takes 0 arguments"},
  };
  for (const auto& c : cases) {
    const auto s = parse_script(c.text);
    EXPECT_NE(s.error.find(c.shows), std::string::npos) << s.error.substr(0, 200);
    // One quoted byte can grow to four characters, as 0x01 becomes \x01, hence four times the
    // limit; the 60 leaves room for the words around the excerpt.
    EXPECT_LT(s.error.size(), 4 * program::quoted_text_limit + 60) << s.error.substr(0, 200);
    // The loop variable is unsigned so that bytes from 0x80 up compare as large values instead of
    // negative ones.
    for (const unsigned char ch : s.error) EXPECT_TRUE(ch >= 0x20 && ch < 0x7F) << "raw byte " << int(ch);
  }
}

// The quote and the backslash are escaped as well, so the end of a quoted text is unambiguous.
// Non-ASCII text is escaped byte by byte, and the limit falls between 80 characters, shown whole,
// and 81, cut and marked with dots. The embedded zero needs the explicit length 3, or the string
// would end after "a".
TEST(Script, QuotingEscapesWhatIsNotPrintableAndCutsLongText) {
  struct Case { std::string text, quoted; } cases[] = {
      {"level/5", "'level/5'"},
      {"", "''"},
      {"it's a\\b", "'it\\'s a\\\\b'"},
      {"tab\there\n", "'tab\\x09here\\x0A'"},
      {"\xC3\xA9", "'\\xC3\\xA9'"},
      {std::string("a\0b", 3), "'a\\x00b'"},
      {std::string(80, 'y'), "'" + std::string(80, 'y') + "'"},
      {std::string(81, 'y'), "'" + std::string(80, 'y') + "'..."},
  };
  for (const auto& c : cases) EXPECT_EQ(program::quoted(c.text), c.quoted) << c.text;
}

TEST(Script, AFileThatCannotBeReadIsAnErrorNamingIt) {
  testing_support::TempFolder dir;
  std::filesystem::create_directory(dir.file("folder"));
  struct Case { std::string path; const char* why; } cases[] = {
      {dir.file("missing.txt"), "No such file"},
      {dir.file("folder"), "directory"},
      {"/proc/self/mem", "error"},  // opens, but reading it fails, whoever runs the test
      {dir.file("missing/" + std::string(5000, 'z')), "'..."},
  };
  for (const auto& c : cases) {
    const auto s = program::load_script(c.path);
    EXPECT_TRUE(s.commands.empty()) << c.path;
    // Only the first 20 characters of the path are compared, because the message shortens long
    // paths such as the one with 5000 letters.
    EXPECT_NE(s.error.find("cannot read script '" + c.path.substr(0, 20)), std::string::npos) << s.error;
    EXPECT_NE(s.error.find(c.why), std::string::npos) << s.error;
  }
  const auto good = program::load_script(dir.write("good.txt", "frames 2\nmouse 1 1\n"));
  EXPECT_EQ(good.error, "");
  EXPECT_EQ(good.commands.size(), 2u);
}

TEST(Script, FramesCommandRunsThatManyFramesWithEventsBeforeTheFirst) {
  engine::Scene scene;
  // The mouse event joins the first of the three frames. The trailing mouse_down has no frames
  // command after it, yet it must still be delivered, so the runner adds one more frame.
  program::ScriptRunner run(parse_script("mouse 5 5\nframes 3\nmouse_down\n"));
  std::vector<engine::HostEvent> ev;
  std::vector<std::size_t> per_frame;
  while (true) {
    // Emptied before each call so that the recorded size is that of one frame and not a running
    // total.
    ev.clear();
    if (!run.next_frame(scene, 100, 100, ev)) break;
    per_frame.push_back(ev.size());
  }
  EXPECT_EQ(per_frame, (std::vector<std::size_t>{1, 0, 0, 1})) << "three frames, then one for the last command";
}

}  // namespace

// The real program given hostile input: script numbers out of range, empty paths, scripts that
// cannot be read and huge or binary text all stop it with exit status 2 and one short printable
// message; a stored string that is not UTF-8 still gives dumps that are valid JSON.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/run_dots.h"
#include "tests/support/temp_folder.h"
#include "tests/support/text_files.h"

namespace {

using testing_support::parse_json;
using testing_support::read_text;
using testing_support::run_dots;
using testing_support::TempFolder;

// Longer than any one message of the program, far shorter than the text the tests feed it.
constexpr std::size_t short_output = 1000;

bool printable(const std::string& text) {
  for (const unsigned char c : text)
    if ((c < 0x20 && c != '\n') || c >= 0x7F) return false;
  return true;
}

TEST(CommandLine, HostileInputStopsWithStatusTwoAndOneShortMessage) {
  TempFolder dir;
  const auto script = [&](const std::string& name, const std::string& text) { return dir.write(name, text); };
  std::filesystem::create_directory(dir.file("folder"));
  const std::string huge(5'000'000, 'x');
  const std::string long_argument(100'000, 'x');  // below the system's limit of one argument
  struct Case { std::vector<std::string> args; std::string says; } cases[] = {
      // With a frame limit, a script number taken as it came would run and exit 0.
      {{"--script", script("big.txt", "frames 1\nframes 1e300\n")}, "script line 2"},
      {{"--script", script("long.txt", "frames 9.3e18\n")}, "script line 1"},
      {{"--script", script("point.txt", "frames 2\nmouse 1 1\npoint app 1e300\n")}, "script line 3"},
      {{"--script", script("far.txt", "touch_down 1e7 0\n")}, "script line 1"},
      {{"--script", dir.file("folder")}, "folder"},
      {{"--script", dir.file("missing.txt")}, "missing.txt"},
      {{"--script", "/proc/self/mem"}, "/proc/self/mem"},
      {{"--script", script("huge.txt", "frames 1\n" + huge + "\n")}, "script line 2"},
      {{"--script", script("binary.txt", "\x01\x02\xFF\xFE\x1B[2J\n")}, "\\x01\\x02\\xFF\\xFE\\x1B[2J"},
      {{"--data-dir", ""}, "--data-dir"},
      {{"--assets", ""}, "--assets"},
      {{"--script", ""}, "--script"},
      {{"--frames", "1000000001"}, "--frames"},
      {{"--pref", long_argument}, "--pref"},
      {{"--" + long_argument}, "unknown option"},
  };
  for (const auto& c : cases) {
    std::vector<std::string> args{"--headless", "--frames", "5", "--data-dir", dir.file("data")};
    args.insert(args.end(), c.args.begin(), c.args.end());
    const auto r = run_dots(args);
    EXPECT_EQ(r.status, 2) << c.says << ": " << r.output.substr(0, short_output);
    EXPECT_NE(r.output.find(c.says), std::string::npos) << r.output.substr(0, short_output);
    EXPECT_LT(r.output.size(), short_output) << c.says;
    EXPECT_TRUE(printable(r.output)) << c.says;
  }
}

TEST(CommandLine, DumpsAreValidJsonWhateverTheStoredStringsHold) {
  struct Case { std::string stored, dumped; } cases[] = {
      {"\xFF\xFE", "\xC3\xBF\xC3\xBE"},
      {"Ann\xC3", "Ann\xC3\x83"},
      {"\xED\xA0\x80", "\xC3\xAD\xC2\xA0\xC2\x80"},
      {"\xC0\xAF", "\xC3\x80\xC2\xAF"},
      {"J\xC3\xBCrgen \xF0\x9F\x99\x82", "J\xC3\xBCrgen \xF0\x9F\x99\x82"},
      {"tab\there\x1B", "tab\there\x1B"},
  };
  for (const auto& c : cases) {
    TempFolder dir;
    const auto r = run_dots({"--headless", "--frames", "3", "--data-dir", dir.path(), "--pref", "id=" + c.stored,
                             "--dump-prefs", dir.file("p.json"), "--dump-scene", dir.file("s.json")});
    ASSERT_EQ(r.status, 0) << r.output;
    testing_support::Json prefs;
    ASSERT_NO_THROW(prefs = parse_json(read_text(dir.file("p.json")))) << read_text(dir.file("p.json"));
    EXPECT_EQ(prefs["id"].s, c.dumped);
    EXPECT_NO_THROW(parse_json(read_text(dir.file("s.json"))));
    // The next run reads the string back from the store as it was saved.
    const auto again = run_dots({"--headless", "--frames", "1", "--data-dir", dir.path(), "--dump-prefs",
                                 dir.file("p2.json")});
    ASSERT_EQ(again.status, 0) << again.output;
    EXPECT_EQ(parse_json(read_text(dir.file("p2.json")))["id"].s, c.dumped);
  }
}

}  // namespace

// The installed game: `cmake --install` with DESTDIR into a temporary folder puts every file in its
// place, and the installed program finds its bundles from its own folder, without --assets.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cctype>
#include <filesystem>
#include <memory>
#include <set>
#include <string>

#include "tests/support/png_reader.h"
#include "tests/support/run_dots.h"
#include "tests/support/temp_folder.h"
#include "tests/support/text_files.h"

namespace {

namespace fs = std::filesystem;
using testing_support::read_text;
using testing_support::run_program;
using testing_support::TempFolder;

const std::string app_id = DOTS_APP_ID;
// Passed to the install as --prefix; the paths in expected_files repeat it without the leading
// slash because they are relative to DESTDIR.
const std::string prefix = "/usr";
// The hicolor sizes the icon is drawn at, besides its scalable SVG.
constexpr int icon_sizes[] = {16, 22, 24, 32, 48, 64, 128, 256, 512};

std::string icon_png(int size) {
  const std::string s = std::to_string(size);
  return "usr/share/icons/hicolor/" + s + "x" + s + "/apps/" + app_id + ".png";
}

// Every file an install must hold, as paths under DESTDIR: the fixed ones and one per built bundle.
std::set<std::string> expected_files() {
  std::set<std::string> files = {
      "usr/bin/dots",
      "usr/share/applications/" + app_id + ".desktop",
      "usr/share/metainfo/" + app_id + ".metainfo.xml",
      "usr/share/icons/hicolor/scalable/apps/" + app_id + ".svg",
      "usr/share/man/man6/dots.6.gz",
      "usr/share/doc/dots/copyright",
      "usr/share/doc/dots/changelog.gz",
  };
  for (int size : icon_sizes) files.insert(icon_png(size));
  // Bundles are taken from the asset folder instead of being listed by name, so a new .bndl file
  // there is expected in the install without a change here.
  for (const auto& entry : fs::directory_iterator(DOTS_ASSET_DIR))
    if (entry.path().extension() == ".bndl") files.insert("usr/share/dots/" + entry.path().filename().string());
  return files;
}

// Whether the log says something the game needed was not there.
bool log_reports_missing_data(const std::string& log) {
  // One phrase is enough. The log has to be searched because the exit status does not tell: the
  // program is expected to end with 0 even when it finds no data.
  for (const char* missing : {"rejected", "could not", "no game data", "not shown"})
    if (log.find(missing) != std::string::npos) return true;
  return false;
}

// The search goes on behind the inserted text, so a replacement that contains `from` is not
// replaced again. `from` must not be empty: find would match at every position and the loop would
// not end.
void replace_all(std::string& text, const std::string& from, const std::string& to) {
  for (std::size_t at = 0; (at = text.find(from, at)) != std::string::npos; at += to.size()) text.replace(at, from.size(), to);
}

// The options named in a text, each "--name" once (the manual page writes them "\fB\-\-name\fR").
std::set<std::string> option_names(std::string text) {
  replace_all(text, "\\-", "-");
  // The font marks have to go before the scan: in "\fB--name" the B would count as a word
  // character in front of the dashes, and the option would be skipped.
  for (const char* font : {"\\fB", "\\fI", "\\fR"}) replace_all(text, font, " ");
  const auto word_char = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_'; };
  std::set<std::string> names;
  for (std::size_t at = 0; (at = text.find("--", at)) != std::string::npos; at += 2) {
    // Dashes that follow a word character do not start an option; without this, "a--b" would give
    // "--b".
    if (at > 0 && word_char(text[at - 1])) continue;
    std::size_t end = at + 2;
    while (end < text.size() && (std::islower(static_cast<unsigned char>(text[end])) || text[end] == '-')) ++end;
    if (end > at + 2) names.insert(text.substr(at, end - at));
    // The loop adds 2, so the search resumes at `end`. A bare "--" has end = at + 2 and is stepped
    // over without being recorded.
    at = end - 2;
  }
  return names;
}

// Installs once for the whole suite, and the tests share the tree under root_. They put their own
// output in separate TempFolders; a file written into the shared tree could break the exact
// comparison of installed files, depending on the order of the tests.
class InstalledGame : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    root_ = std::make_unique<TempFolder>();
    // DESTDIR goes in through env because CMake reads it from the environment. It is put in front
    // of the prefix, so the program lands in usr/bin below root_.
    const auto installed = run_program(
        "env", {"DESTDIR=" + root_->path(), DOTS_CMAKE_COMMAND, "--install", DOTS_BIN_DIR, "--prefix", prefix});
    ASSERT_EQ(installed.status, 0) << installed.output;
  }
  static void TearDownTestSuite() { root_.reset(); }

  static std::string installed(const std::string& relative) { return root_->file(relative); }
  static std::string program() { return installed("usr/bin/dots"); }

  static std::unique_ptr<TempFolder> root_;
};
std::unique_ptr<TempFolder> InstalledGame::root_;

TEST_F(InstalledGame, EveryFileIsInItsPlaceAndNothingElseIsInstalled) {
  std::set<std::string> found;
  // Directories are left out because expected_files names files alone; comparing whole sets then
  // catches a surplus file as well as a missing one.
  for (const auto& entry : fs::recursive_directory_iterator(root_->path()))
    if (!entry.is_directory()) found.insert(fs::relative(entry.path(), root_->path()).string());
  EXPECT_EQ(found, expected_files());
  struct stat st {};
  ASSERT_EQ(stat(program().c_str(), &st), 0);
  EXPECT_TRUE(st.st_mode & S_IXOTH) << "the program is not executable for everyone";
}

TEST_F(InstalledGame, FindsItsBundlesFromItsOwnFolderWithoutAssets) {
  TempFolder data;
  const auto run = run_program(program(), {"--headless", "--frames", "30", "--data-dir", data.path(),
                                           "--dump-scene", data.file("scene.json")});
  ASSERT_EQ(run.status, 0) << run.output;
  EXPECT_FALSE(log_reports_missing_data(run.output)) << run.output;
  // The menu's page buttons come from the application bundle and the pages' bundles.
  const auto dump = testing_support::parse_json(read_text(data.file("scene.json")));
  EXPECT_EQ(testing_support::dumped_object(dump, "app/level/1")["path"].s, "app/level/1");
}

TEST_F(InstalledGame, ProgramWithoutItsDataSaysWhereItLookedAndStillStarts) {
  TempFolder lone;
  // Just the program is copied, with no share/dots beside its bin folder, so the lookup from its
  // own folder finds nothing.
  fs::create_directories(lone.file("bin"));
  fs::copy_file(program(), lone.file("bin/dots"));
  const auto run = run_program(lone.file("bin/dots"), {"--headless", "--frames", "5", "--data-dir", lone.file("data")});
  EXPECT_EQ(run.status, 0) << run.output;
  EXPECT_NE(run.output.find("no game data found in " + lone.file("bin")), std::string::npos) << run.output;
  EXPECT_NE(run.output.find("--assets"), std::string::npos) << run.output;
}

TEST_F(InstalledGame, IconsAreTheSizesTheirFoldersName) {
  for (int size : icon_sizes) {
    const auto png = render_test::read_png(installed(icon_png(size)));
    EXPECT_EQ(png.width, size) << icon_png(size);
    EXPECT_EQ(png.height, size) << icon_png(size);
  }
}

TEST_F(InstalledGame, MenuEntryStartsTheGameWithItsIconInFiveLanguages) {
  const std::string entry = read_text(installed("usr/share/applications/" + app_id + ".desktop"));
  // The newlines on both sides make each match a whole line, so a longer value after "Exec=dots"
  // would fail.
  EXPECT_NE(entry.find("\nExec=dots\n"), std::string::npos);
  EXPECT_NE(entry.find("\nIcon=" + app_id + "\n"), std::string::npos);
  EXPECT_NE(entry.find("\nCategories=Game;KidsGame;Education;\n"), std::string::npos);
  for (const std::string key : {"Name", "GenericName", "Comment"}) {
    // The leading newline keeps "Name=" from matching inside "GenericName=". The key without a
    // suffix is the fifth language beside the four in brackets.
    EXPECT_NE(entry.find("\n" + key + "="), std::string::npos) << key;
    for (const std::string lang : {"de", "es", "fr", "ru"})
      EXPECT_NE(entry.find("\n" + key + "[" + lang + "]="), std::string::npos) << key << "[" << lang << "]";
  }
}

TEST_F(InstalledGame, HelpAndManualPageNameTheSameOptions) {
  const auto help = run_program(program(), {"--help"});
  ASSERT_EQ(help.status, 0);
  const auto page = run_program("gzip", {"-dc", installed("usr/share/man/man6/dots.6.gz")});
  ASSERT_EQ(page.status, 0) << page.output;
  // Options mentioned from the FILES heading on do not count; without that heading find gives npos
  // and the whole page is read.
  const auto manual = option_names(page.output.substr(0, page.output.find(".SH FILES")));
  // Guards against an empty result: texts in which no option is recognised would otherwise compare
  // equal.
  EXPECT_EQ(manual.count("--version"), 1u) << page.output;
  // Both the usage line and the list of meanings name every option.
  const std::size_t list = help.output.find("\noptions:\n");
  // Has to stop the test, since substr(npos) below would throw.
  ASSERT_NE(list, std::string::npos) << help.output;
  EXPECT_EQ(option_names(help.output.substr(0, list)), manual) << "the usage line";
  EXPECT_EQ(option_names(help.output.substr(list)), manual) << "the list of meanings";
}

TEST_F(InstalledGame, VersionIsTheSameInProgramMetainfoAndManualPage) {
  const std::string version = DOTS_VERSION;
  const auto run = run_program(program(), {"--version"});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.output, "dots " + version + "\n");
  const std::string metainfo = read_text(installed("usr/share/metainfo/" + app_id + ".metainfo.xml"));
  EXPECT_NE(metainfo.find("<release version=\"" + version + "\""), std::string::npos);
  const auto page = run_program("gzip", {"-dc", installed("usr/share/man/man6/dots.6.gz")});
  EXPECT_NE(page.output.find("\"dots " + version + "\""), std::string::npos);
}

}  // namespace

// Damaged page bundles in the real program: each is made here from the built page 3 with one
// fault, in an assets folder of its own beside the real built-in and application bundles. An
// untrusted page is shown empty, a region without its mesh is left out, and one log line names
// the page and the reason.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "engine/bundles/bundle.h"
#include "engine/resources/resources.h"
#include "tests/scenario/puzzle_scenario.h"
#include "tests/support/temp_folder.h"
#include "tests/support/text_files.h"
#include "tools/bundle/bundle_writer.h"

namespace {

namespace fs = std::filesystem;
using testing_support::TempFolder;

// The log texts, the file name page03.bndl, the stored curent_page=3 and the count of 13 below are
// written out for this page, so they must change along with it.
constexpr int page = 3;

using Entries = std::vector<engine::BundleInput>;

// Reads the bundle afresh on each call, so one case's fault cannot carry over into the next.
Entries page_entries() {
  auto bytes = engine::read_whole_file(puzzle_scenario::page_bundle_path(page));
  auto bundle = engine::Bundle::parse(std::move(*bytes));
  return engine::bundle_inputs(*bundle);
}

// Gives the first entry of that name, or an empty string when there is none.
std::string text_of(const Entries& entries, const std::string& name) {
  for (const auto& e : entries)
    if (e.name == name) return {e.data.begin(), e.data.end()};
  return {};
}

// Replaces the whole content of a matching entry; a name that is not there changes nothing and
// adds no entry.
void set_text(Entries& entries, const std::string& name, const std::string& text) {
  for (auto& e : entries)
    if (e.name == name) e.data.assign(text.begin(), text.end());
}

struct Damage {
  const char* name;
  std::function<void(Entries&)> apply;  // null: the file is not a bundle at all
  bool dots_kept;                       // the dots are built (the page is only partly damaged)
  const char* log_part;
};

const Damage damages[] = {
    {"DigestOffByOneCharacter",
     [](Entries& e) {
       std::string crc = text_of(e, "crc");
       // Index 10 is the eleventh character, hence "character 11" in the log. Choosing between 'a'
       // and 'b' makes sure the new character differs from the old one, and the length stays the
       // same.
       crc[10] = crc[10] == 'a' ? 'b' : 'a';
       set_text(e, "crc", crc);
     },
     false, "page 3: the bundle's digest differs at character 11; the page stays empty"},
    {"DotFileCutInARecord",
     [](Entries& e) {
       const std::string line = text_of(e, "line");
       // Half the length can fall anywhere in a record, so the expected text leaves out the reason
       // and checks only the ending.
       set_text(e, "line", line.substr(0, line.size() / 2));
     },
     false, "; the page stays empty"},
    {"CountLargerThanTheRecords",
     [](Entries& e) {
       const std::string line = text_of(e, "line");
       // Only the first line, the count, is replaced; the text from its newline on stays, so 12
       // records follow a count of 13.
       set_text(e, "line", "13" + line.substr(line.find('\n')));
     },
     false, "page 3: the count says 13 dots but 12 records follow; the page stays empty"},
    {"RegionNamingAMissingMesh",
     [](Entries& e) {
       const std::string model = text_of(e, "model");
       const int n = std::stoi(model);
       // The count goes up by one to take in the appended record, so the missing mesh is the only
       // fault and not a wrong count.
       set_text(e, "model", std::to_string(n + 1) + model.substr(model.find('\n')) + "9\tregion99\n");
     },
     true, "page 3: region 9 skipped: its mesh 'region99' is missing"},
    {"NotABundle", nullptr, false, "page 3: its bundle page03.bndl could not be read; the page stays empty"},
};

class DamagedPage : public ::testing::TestWithParam<Damage> {};

// Each case runs the game once on a folder holding its own page 3, then checks the log and the
// dumped scene against each other.
TEST_P(DamagedPage, GivesAnEmptyOrPartialPageAndALogLine) {
  const Damage& d = GetParam();
  TempFolder assets, data;
  // The page bundle is not linked, since the damaged one is written under its name below.
  for (const char* keep : {"builtin.bndl", "app.bndl", "music.bndl"})
    fs::create_symlink(fs::path(DOTS_ASSET_DIR) / keep, assets.file(keep));
  std::string bytes = "this is not a page bundle";
  if (d.apply) {
    Entries entries = page_entries();
    d.apply(entries);
    auto encoded = engine::encode_bundle(entries);
    ASSERT_TRUE(encoded);
    bytes.assign(encoded->begin(), encoded->end());
  }
  testing_support::write_text(assets.file("page03.bndl"), bytes);

  const auto run = puzzle_scenario::run_game(data, puzzle_scenario::settle, {"curent_page=3"}, assets.path());
  ASSERT_EQ(run.result.status, 0) << run.result.output;
  EXPECT_NE(run.result.output.find(d.log_part), std::string::npos) << run.result.output;
  // Counts each place where the page is named, so a second message about it fails the test even
  // when the expected one is there.
  std::size_t page_lines = 0;
  for (std::size_t at = run.result.output.find("page 3:"); at != std::string::npos;
       at = run.result.output.find("page 3:", at + 1))
    ++page_lines;
  EXPECT_EQ(page_lines, 1u) << run.result.output;
  EXPECT_FALSE(run.scene["first_picture_held"].b) << "an empty page is a complete screen too";

  const auto dots = puzzle_scenario::dot_numbers(run.scene);
  const auto objects = puzzle_scenario::page_objects(run.scene);
  if (d.dots_kept) {
    // The partly damaged page must still have all its dots and its intact region 1; only the added
    // region 9 is left out.
    EXPECT_EQ(dots.size(), puzzle_scenario::dot_file(page).size());
    EXPECT_EQ(objects.count("el9"), 0u);
    EXPECT_EQ(objects.count("el1"), 1u);
  } else {
    EXPECT_TRUE(objects.empty()) << objects.size() << " objects on an untrusted page";
  }
}

// The case names become part of the test names, so they must be unique and made of letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(PuzzleDamage, DamagedPage, ::testing::ValuesIn(damages),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

// The application and music bundles at start-up, and what happens when one is missing or damaged.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "engine/bundles/bundle.h"
#include "engine/resources/resources.h"
#include "tests/support/run_dots.h"
#include "tests/support/temp_folder.h"
#include "tests/support/text_files.h"
#include "tests/support/tiny_font.h"
#include "tools/bundle/bundle_writer.h"

namespace {

// Enough frames for the play screen, the first page and, half a second after it, the music.
const std::string frames_to_music = "60";

using testing_support::dumped_object;
using testing_support::parse_json;
using testing_support::read_text;
using testing_support::run_dots;
using testing_support::TempFolder;

namespace fs = std::filesystem;

// A copy of the built assets folder, less the files named.
void copy_assets_without(const std::string& to, std::initializer_list<const char*> left_out) {
  // Takes the entries directly inside the folder. copy_file throws on a folder or on a target that
  // already exists, so the assets must lie flat and `to` must be an existing folder without these
  // files.
  for (const auto& e : fs::directory_iterator(DOTS_ASSET_DIR)) {
    const std::string name = e.path().filename().string();
    bool skip = false;
    // Compares the whole file name, and a name that matches no file is passed over in silence.
    for (const char* l : left_out) skip = skip || name == l;
    if (!skip) fs::copy_file(e.path(), fs::path(to) / name);
  }
}

TEST(BundlesScenario, ApplicationAndMusicBundlesLoadAndTheMusicPlays) {
  TempFolder dir;
  // The scene is written into the same temporary folder as the game's data, so both go away with
  // it.
  auto r =
      run_dots({"--headless", "--frames", frames_to_music, "--data-dir", dir.path(), "--dump-scene", dir.file("s.json")});
  ASSERT_EQ(r.status, 0) << r.output;
  const auto dump = parse_json(read_text(dir.file("s.json")));
  const auto& music = dumped_object(dump, "app/music");
  EXPECT_EQ(music["behaviours"][0].s, "MusicLoader");
  EXPECT_EQ(music["audio"]["clip"].s, "music");
  EXPECT_TRUE(music["audio"]["playing"].b);
  EXPECT_TRUE(music["audio"]["loop"].b);
  EXPECT_NEAR(music["audio"]["volume"].n, 0.26, 1e-6) << "the middle music level";
  EXPECT_EQ(dumped_object(dump, "app/assets")["behaviours"][0].s, "AssetsLoader");
  const auto& fon = dumped_object(dump, "app/fon");
  EXPECT_EQ(fon["renderer"]["texture"].s, "fon") << "the background comes from the application bundle";
  // "rejected" is the word the log uses for a bundle it could not take, as the test of missing and
  // damaged bundles expects, so its absence covers both bundles at once.
  EXPECT_EQ(r.output.find("rejected"), std::string::npos) << r.output;
}

TEST(BundlesScenario, MusicLevelOffKeepsTheMusicPaused) {
  TempFolder dir;
  // Runs as many frames as the test in which the music plays, so the silence comes from the
  // setting and not from stopping too early.
  auto r = run_dots({"--headless", "--frames", frames_to_music, "--data-dir", dir.path(), "--pref", "music=1", "--dump-scene",
                     dir.file("s.json")});
  ASSERT_EQ(r.status, 0) << r.output;
  const auto dump = parse_json(read_text(dir.file("s.json")));
  EXPECT_FALSE(dumped_object(dump, "app/music")["audio"]["playing"].b);
}

TEST(BundlesScenario, MissingOrDamagedBundlesAreLoggedAndThePlayScreenIsBuiltAnyway) {
  struct Case { const char* bundle; bool damage; } cases[] = {
      {"app.bndl", false}, {"app.bndl", true}, {"music.bndl", false}, {"music.bndl", true}};
  for (const auto& c : cases) {
    // Each case gets a new folder, so no saved data or replaced bundle carries over into the next
    // one.
    TempFolder dir;
    const std::string assets = dir.file("assets");
    fs::create_directory(assets);
    // The bundle is left out in both kinds of case. For a damaged one the next step writes a file
    // of plain words under its name.
    copy_assets_without(assets, {c.bundle});
    if (c.damage) testing_support::write_text(assets + "/" + c.bundle, "DBND but not really a bundle");
    auto r = run_dots({"--headless", "--frames", frames_to_music, "--data-dir", dir.path(), "--assets", assets, "--dump-scene",
                       dir.file("s.json")});
    ASSERT_EQ(r.status, 0) << r.output;
    // A missing file and a damaged one are reported with the same words.
    EXPECT_NE(r.output.find(std::string("bundle ") + c.bundle + " rejected"), std::string::npos) << r.output;
    const auto dump = parse_json(read_text(dir.file("s.json")));
    for (const char* path : {"app/level", "app/fon", "app/bg-level", "app/menu"})
      EXPECT_NE(dumped_object(dump, path).type, testing_support::Json::Type::null) << c.bundle << " " << path;
  }
}

// The built-in bundle with its font damaged: found by the entry's checksum, or (the font's bytes
// repacked with a fresh checksum) by the font's own check. The game starts with the glyphs the
// build baked, and says why.
TEST(BundlesScenario, ADamagedFontIsRefusedAndThePagesStillShowTheirTexts) {
  const char* const font_entry = "fonts/Arial";
  const char* const builtin = "builtin.bndl";
  struct Case {
    const char* name;
    // Decides which of two checks has to find the damage. When true, the font is changed before
    // packing, so the checksum matches the damaged bytes and only the font's own check can object.
    // When false, the packed bytes are changed afterwards and the entry's checksum no longer fits.
    bool fresh_checksum;
    const char* log_part;
  } cases[] = {{"a bit flipped in the font", false, "bundle entry 'fonts/Arial' is damaged"},
               {"the font's table directory damaged and repacked", true, "font \"fonts/Arial\": refused (the head table lies outside the file)"}};
  for (const auto& c : cases) {
    TempFolder dir;
    const std::string assets = dir.file("assets");
    fs::create_directory(assets);
    copy_assets_without(assets, {builtin});
    auto bundle = engine::Bundle::parse(std::move(*engine::read_whole_file(std::string(DOTS_ASSET_DIR) + "/" + builtin)));
    ASSERT_TRUE(bundle);
    std::vector<engine::BundleInput> inputs = engine::bundle_inputs(*bundle);
    // A bit high in the head table's offset, which then points past the end of the font.
    std::size_t directory_byte = 0;
    for (auto& input : inputs) {
      if (input.name != font_entry) continue;
      // A record in a font's table directory is a 4-byte tag, a 4-byte checksum, a 4-byte offset
      // and a 4-byte length, high byte first. Byte 9 is thus the second byte of the offset, where
      // flipping 0x40 moves it by 0x400000, about 4 million bytes.
      directory_byte = testing_support::font_table(input.data, "head").entry + 9;
      if (c.fresh_checksum) input.data[directory_byte] ^= 0x40;
    }
    // Zero means that no entry had the font's name, as a real position is at least 9. The search
    // by name further down relies on this and does not check its own result.
    ASSERT_NE(directory_byte, 0u);
    std::vector<std::uint8_t> packed = *engine::encode_bundle(inputs);
    if (!c.fresh_checksum) {
      // Parses the packed bytes again just to learn where the font lies in them. `packed` itself
      // is still needed, so it is not moved from.
      const auto repacked = engine::Bundle::parse(packed);
      const auto& font = *std::find_if(repacked->entries().begin(), repacked->entries().end(),
                                       [&](const engine::Bundle::Entry& e) { return e.name == font_entry; });
      const auto stored = font.stored.stored;
      // The distance from the start of the parsed file to the font's stored bytes is also their
      // position in `packed`, which has the same content. With the font at 1000 and 500 bytes
      // long, byte 1250 is changed: the middle, well away from the neighbouring entries.
      packed[std::size_t(stored.data() - repacked->file()->bytes().data()) + stored.size() / 2] ^= 0x40;
    }
    // Built from a pair of iterators, so zero bytes inside the bundle are kept and do not end the
    // string.
    testing_support::write_text(assets + "/" + builtin, std::string(packed.begin(), packed.end()));

    auto r = run_dots({"--headless", "--frames", frames_to_music, "--data-dir", dir.path(), "--assets", assets,
                       "--dump-scene", dir.file("s.json")});
    ASSERT_EQ(r.status, 0) << c.name << "\n" << r.output;
    EXPECT_NE(r.output.find(c.log_part), std::string::npos) << c.name << "\n" << r.output;
    // Whichever check refused the font, the game must end up on the same fallback.
    EXPECT_NE(r.output.find("showing only the glyphs the build baked"), std::string::npos) << c.name << "\n" << r.output;
    const auto dump = parse_json(read_text(dir.file("s.json")));
    // The label of the first dot keeps its text in the scene even without the font.
    EXPECT_EQ(dumped_object(dump, "app/level/1/text")["text"]["value"].s, "1") << c.name;
  }
}

// Whole bundles that are not the ones the game wants: each named in the log with what it lacks.
TEST(BundlesScenario, AWholeBundleWithTheWrongContentsIsLoggedAndThePlayScreenIsBuiltAnyway) {
  // `bundle` is the file name the game asks for, `holds` the bundle copied there in its place, and
  // `said` the log line that lists every missing item.
  struct Case { const char* bundle; const char* holds; const char* said; } cases[] = {
      {"app.bndl", "music.bndl", "Bundle app.bndl does not hold what the game needs: pages_c, pages_w, fon, rate missing"},
      {"music.bndl", "app.bndl", "Bundle music.bndl does not hold what the game needs: music missing"}};
  for (const auto& c : cases) {
    TempFolder dir;
    const std::string assets = dir.file("assets");
    fs::create_directory(assets);
    copy_assets_without(assets, {c.bundle});
    // The copied bundle is intact, so it passes the checks on its format and is found wanting for
    // its contents alone. The copy works because the file of that name was left out above.
    fs::copy_file(fs::path(DOTS_ASSET_DIR) / c.holds, fs::path(assets) / c.bundle);
    auto r = run_dots({"--headless", "--frames", frames_to_music, "--data-dir", dir.path(), "--assets", assets,
                       "--dump-scene", dir.file("s.json")});
    ASSERT_EQ(r.status, 0) << r.output;
    EXPECT_NE(r.output.find(c.said), std::string::npos) << r.output;
    const auto dump = parse_json(read_text(dir.file("s.json")));
    for (const char* path : {"app/level", "app/fon", "app/menu"})
      EXPECT_NE(dumped_object(dump, path).type, testing_support::Json::Type::null) << c.bundle << " " << path;
  }
}

}  // namespace

// The built-in pictures that come in a bundle of their own after the first screen: read at once
// where every bundle is there, awaited where the host is still fetching them (a texture handed out
// meanwhile gets its pixels when they arrive), and never a crash when they are missing or damaged.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/assets/texture_file.h"
#include "engine/core/log.h"
#include "engine/resources/bundle_arrival.h"
#include "engine/resources/resources.h"
#include "tests/support/temp_folder.h"
#include "tests/support/text_files.h"
#include "tools/bundle/bundle_writer.h"

namespace engine {
namespace {

// Each test puts bundles in a temporary assets folder, calls load_builtin() on it and then asks
// resources() about the pictures. What becomes of a later bundle that is not there depends on the
// arrival callback: with none set it is logged as rejected, and while one answers true its
// textures are handed out without pixels. The callback, the log and resources() outlive a test, so
// the fixture resets them, and a callback has to be set before load_builtin().
constexpr const char* first_picture = "interface.pak/void";
constexpr const char* later_picture = "menu.pak/menub";

// The entry's name doubles as the path the picture is asked for by. One pixel of four bytes is
// enough, as the tests look at whether pixels came, not at their values.
std::string one_picture_bundle(const char* name) {
  TextureData t;
  t.width = t.height = 1;
  t.pixels = {10, 20, 30, 255};
  const auto bytes = encode_bundle({{name, EntryKind::texture, encode_texture(t)}});
  return std::string(bytes->begin(), bytes->end());
}

// Searches everything logged since the last clear_log(), so a line left from an earlier load would
// count as a match.
bool logged(const std::string& part) {
  const auto& lines = log_lines();
  return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(part) != std::string::npos; });
}

// An assets folder with the first bundle, and a host that says the later one is on its way for as
// long as it is not in the folder (as the browser's page does).
class LaterPictures : public ::testing::Test {
 protected:
  void SetUp() override {
    clear_log();
    testing_support::write_text(assets.file("builtin.bndl"), one_picture_bundle(first_picture));
  }
  // The callback goes first because it captures the fixture, or a local of the test body that is
  // already gone by now; nothing after this may call it. Clearing resources() keeps this test's
  // textures out of the next one.
  void TearDown() override {
    set_bundle_arrival(nullptr);
    resources().clear();
  }
  void fetch_in_background() {
    // True means still on its way. The file's presence decides, so writing the later bundle is
    // what flips the answer; no other signal is sent.
    set_bundle_arrival([this](const std::string& name, BundleWait wait) {
      asked.push_back({name, wait});
      return !std::filesystem::exists(assets.file(name));
    });
  }
  void later_bundle_arrives(const std::string& bytes) { testing_support::write_text(assets.file(Resources::later_bundle), bytes); }

  testing_support::TempFolder assets;
  std::vector<std::pair<std::string, BundleWait>> asked;
};

TEST_F(LaterPictures, AreReadWithTheFirstWhenEveryBundleIsThere) {
  later_bundle_arrives(one_picture_bundle(later_picture));
  ASSERT_TRUE(resources().load_builtin(assets.path()));
  ASSERT_TRUE(resources().texture(later_picture));
  EXPECT_TRUE(resources().texture(later_picture)->encoded);
  EXPECT_TRUE(resources().texture(first_picture)->encoded);
  EXPECT_FALSE(resources().later_pictures_coming());
}

TEST_F(LaterPictures, MissingOrDamagedAreLoggedAndAbsentWhileTheFirstStillWork) {
  struct Case {
    const char* what;
    bool written;
    const char* bytes;
  } cases[] = {{"missing", false, ""}, {"damaged", true, "not a bundle"}};
  for (const Case& c : cases) {
    // Without this the rejection logged for the missing bundle would also satisfy the check for
    // the damaged one.
    clear_log();
    std::filesystem::remove(assets.file(Resources::later_bundle));
    if (c.written) later_bundle_arrives(c.bytes);
    ASSERT_TRUE(resources().load_builtin(assets.path())) << c.what;
    EXPECT_FALSE(resources().texture(later_picture)) << c.what;
    EXPECT_TRUE(resources().texture(first_picture)) << c.what;
    EXPECT_FALSE(resources().later_pictures_coming()) << c.what;
    EXPECT_TRUE(logged(std::string("bundle ") + Resources::later_bundle + " rejected")) << c.what;
  }
}

TEST_F(LaterPictures, AskedForBeforeTheyArriveGetTheirPixelsInTheFrameTheyCome) {
  fetch_in_background();
  ASSERT_TRUE(resources().load_builtin(assets.path()));
  const TexturePtr early = resources().texture(later_picture);
  ASSERT_TRUE(early);
  EXPECT_FALSE(early->encoded);
  // Copied before the arrival, since the same texture object is changed in place and will no
  // longer show its old version.
  const auto version = early->version;
  resources().take_arrivals();
  EXPECT_FALSE(early->encoded) << "nothing has come yet";
  EXPECT_TRUE(resources().later_pictures_coming());
  EXPECT_EQ(asked.back(), (std::pair<std::string, BundleWait>{Resources::later_bundle, BundleWait::on_screen}));

  later_bundle_arrives(one_picture_bundle(later_picture));
  resources().take_arrivals();
  EXPECT_TRUE(early->encoded);
  EXPECT_GT(early->version, version) << "the renderer uploads it again";
  EXPECT_EQ(resources().texture(later_picture), early) << "one texture for the path, as before";
  EXPECT_TRUE(early->load_pixels());
  EXPECT_FALSE(resources().later_pictures_coming());
}

TEST_F(LaterPictures, ThatArriveDamagedLeaveTheTexturesWithoutPixelsAndAreNoLongerAwaited) {
  fetch_in_background();
  ASSERT_TRUE(resources().load_builtin(assets.path()));
  const TexturePtr early = resources().texture(later_picture);
  later_bundle_arrives("not a bundle");
  // No take_arrivals() comes first here: asking whether pictures are coming is enough to end the
  // waiting.
  EXPECT_FALSE(resources().later_pictures_coming());
  EXPECT_FALSE(early->encoded);
  EXPECT_FALSE(early->load_pixels());
  EXPECT_TRUE(logged(std::string("bundle ") + Resources::later_bundle + " rejected"));
}

TEST_F(LaterPictures, ThatTheHostGivesUpOnAreLoggedAndNoLongerAwaited) {
  bool host_has_them_coming = true;
  set_bundle_arrival([&](const std::string&, BundleWait) { return host_has_them_coming; });
  ASSERT_TRUE(resources().load_builtin(assets.path()));
  EXPECT_TRUE(resources().later_pictures_coming());
  // The file was never written, so the bundle ends as a missing one: a texture first asked for
  // from here on is null, not an empty one to be filled later.
  host_has_them_coming = false;
  EXPECT_FALSE(resources().later_pictures_coming());
  EXPECT_FALSE(resources().texture("menu.pak/modes"));
  EXPECT_TRUE(logged(std::string("bundle ") + Resources::later_bundle + " rejected"));
}

}  // namespace
}  // namespace engine

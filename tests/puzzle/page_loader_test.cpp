// The page loader in the running game: which bundle it asks for and when, what a repeated or an
// overtaken request does, pages that cannot be had, and the length of the celebration.
#include <filesystem>
#include <fstream>

#include "engine/core/log.h"
#include "engine/render/renderer.h"
#include "puzzle/page_loader.h"
#include "shared_state/gl.h"
#include "storage/config.h"
#include "lifecycle/appg.h"
#include "tests/puzzle/game_fixture.h"
#include "engine/scene/behaviour.h"
#include "toolkit/builders/builders.h"

namespace {

namespace fs = std::filesystem;

int dots_in_dot_file(int page) {
  char name[16];
  std::snprintf(name, sizeof name, "page%02d", page);
  std::ifstream in(std::string(DOTS_BIN_DIR) + "/gen/" + name + "/line.txt");
  int n = -1;
  in >> n;
  return n;
}

int empty_page_lines(const std::string& reason) {
  int n = 0;
  for (const auto& line : engine::log_lines())
    n += line.find(reason) != std::string::npos && line.find("the page stays empty") != std::string::npos;
  return n;
}

class PageLoaderTest : public GameTest {
 protected:
  // An assets folder of links to the built bundles, to take some away.
  std::string linked_assets() {
    for (const auto& e : fs::directory_iterator(DOTS_ASSET_DIR))
      fs::create_symlink(e.path(), assets.file(e.path().filename().string()));
    return assets.path();
  }
  void open_menu() { l::addObj(*scene->find("menu"), "a menu"); }
  testing_support::TempFolder assets;
};

TEST_F(PageLoaderTest, BundleNamesHaveTwoDigits) {
  start_game({});
  loader().page = 7;
  EXPECT_EQ(loader().name(), "page07.bndl");
  loader().page = 12;
  EXPECT_EQ(loader().name(), "page12.bndl");
}

TEST_F(PageLoaderTest, ThePlayScreenShowsTheProfilesCurrentPage) {
  start_game({{"curent_page", 7}});
  EXPECT_EQ(loader().page, 7);
  EXPECT_EQ(gl::total_dots, dots_in_dot_file(7));
  EXPECT_EQ(appg::cfg->get_page(), 7);
  EXPECT_NE(level_child("14"), nullptr);
  EXPECT_EQ(level_child("15"), nullptr);
}

TEST_F(PageLoaderTest, APageAskedForWhileAMenuIsOpenComesWhenItCloses) {
  start_game({{"mode", 3}});  // colouring only: the regions are on screen
  ASSERT_NE(level_child("el1"), nullptr);
  open_menu();
  loader().load(3);
  frames(10);
  EXPECT_EQ(gl::total_dots, dots_in_dot_file(1));
  engine::Object* region = level_child("el1");
  ASSERT_NE(region, nullptr);
  EXPECT_FALSE(region->get<engine::MeshRenderer>()->enabled) << "regions hide while the page waits";
  scene->destroy(*scene->find("menu")->child(0));
  wait_for_page();
  EXPECT_EQ(gl::total_dots, dots_in_dot_file(3));
  EXPECT_EQ(appg::cfg->get_page(), 3);
}

TEST_F(PageLoaderTest, TheHeldPageIsRebuiltWithoutReadingItsFileAgain) {
  start_game({}, linked_assets());
  const std::uint64_t first_dot = level_child("1")->id();
  fs::remove(assets.file("page01.bndl"));
  gl::error_count = 2;
  loader().load(1);
  frames(1);
  EXPECT_FALSE(loader().pack_is_loading);
  EXPECT_FALSE(loader().destroyed());
  frames(1);
  ASSERT_NE(level_child("1"), nullptr);
  EXPECT_NE(level_child("1")->id(), first_dot);
  EXPECT_EQ(gl::error_count, 0);
  EXPECT_EQ(empty_page_lines(""), 0);
}

TEST_F(PageLoaderTest, APageOutsideTheEditionIsEmptyWithoutAFileRequest) {
  start_game({});
  for (int page : {0, 26, -5}) {
    loader().load(page);
    frames(1);
    EXPECT_FALSE(loader().pack_is_loading);
    EXPECT_FALSE(loader().destroyed());
    frames(1);
    EXPECT_EQ(gl::total_dots, -1);
    EXPECT_EQ(level_child("1"), nullptr);
    EXPECT_EQ(empty_page_lines("page " + std::to_string(page) + ": there is no such page"), 1);
  }
  EXPECT_EQ(appg::cfg->get_page(), 1) << "the profile keeps its page";
  EXPECT_FALSE(logged("bundle page"));
}

// Asks for another page in the frame in which the loader has just been given a page (a behaviour
// made after the loader steps after it), the way a menu would.
class LateRequest : public engine::Behaviour {
 public:
  int page = 0;
  std::string after;  // the bundle that, once held, makes it ask
  void update() override {
    PageLoader* loader = appg::page.get();
    if (page == 0 || !loader || loader->bundle_name != after) return;
    loader->load(page);
    page = 0;
  }
  const char* type_name() const override { return "LateRequest"; }
};

TEST_F(PageLoaderTest, ARequestRightAfterAnotherEndsOnTheLaterPage) {
  start_game({});
  LateRequest& late = l::addObj(*scene->find("app"), "late").add<LateRequest>();
  late.page = 3;
  late.after = "page02.bndl";
  loader().load(2);
  wait_for_page();
  frames(2);
  EXPECT_EQ(late.page, 0) << "the second request was made";
  wait_for_page();
  frames(2);
  EXPECT_EQ(gl::total_dots, dots_in_dot_file(3));
  EXPECT_EQ(appg::cfg->get_page(), 3);
  EXPECT_EQ(loader().bundle_name, "page03.bndl");
  EXPECT_EQ(empty_page_lines(""), 0);
}

TEST_F(PageLoaderTest, AMissingBundleGivesTheEmptyPageOnceAndIsAskedForAgainOnlyOnRequest) {
  fs::path dir = linked_assets();
  fs::remove(dir / "page05.bndl");
  start_game({}, dir);
  loader().load(5);
  frames(30);
  EXPECT_EQ(gl::total_dots, -1);
  EXPECT_EQ(level_child("1"), nullptr);
  EXPECT_EQ(empty_page_lines("page 5: its bundle page05.bndl could not be read"), 1);
  EXPECT_EQ(appg::cfg->get_page(), 1);
  fs::create_symlink(fs::path(DOTS_ASSET_DIR) / "page05.bndl", dir / "page05.bndl");
  loader().load(5);
  wait_for_page();
  EXPECT_EQ(gl::total_dots, dots_in_dot_file(5));
}

TEST_F(PageLoaderTest, TheCelebrationEndsInTheFirstFrameBeyondThreeAndAHalfSeconds) {
  start_game({});
  gl::dots_effect_start = true;
  int frames_run = 0;
  while (gl::dots_effect_start && frames_run < 400) {
    frames(1);
    ++frames_run;
  }
  // 3.5 s at 1/60 s a frame is 210 frames; the sum of the steps passes 3.5 in frame 210 or 211.
  EXPECT_GE(frames_run, 210);
  EXPECT_LE(frames_run, 211);
  EXPECT_EQ(loader().effect_timer, 0);
}

}  // namespace

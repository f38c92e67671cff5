// The outside links: only https pages and store pages reach the host's opener, each logged first;
// only the rating link records a rating; the store forms by store; the gate's line of words.
#include "menus/links.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/url_opener.h"
#include "menus/kids_protect.h"
#include "shared_state/appg_state.h"
#include "storage/config.h"
#include "switches/setgg.h"

namespace {

// Puts a recorder in place of the host's opener, so a test sees which links would have been opened
// and nothing leaves the process. Each test starts with an empty log and a new Config.
class Links : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::set_log_quiet(true);
    // Lines left by an earlier test would otherwise satisfy logged().
    engine::clear_log();
    appg_state::cfg = std::make_unique<Config>();
    engine::set_url_opener([this](const std::string& url) { opened.push_back(url); });
  }
  void TearDown() override {
    // The opener is global and its lambda holds this fixture's address, so it must be taken out
    // before the fixture is destroyed.
    engine::set_url_opener({});
    appg_state::cfg.reset();
  }
  // Compares whole lines, so a log line that merely contains the text does not count.
  bool logged(const std::string& line) const {
    for (const auto& l : engine::log_lines())
      if (l == line) return true;
    return false;
  }

  std::vector<std::string> opened;
};

struct LinkCase {
  const char* url;
  bool opens;
};

// Links is already a ::testing::Test, so only the parameter interface is added. TestWithParam
// would bring in a second Test base.
class LinkFilter : public Links, public ::testing::WithParamInterface<LinkCase> {};

TEST_P(LinkFilter, OnlyWebAndStorePagesReachTheOpenerAndEveryLinkIsLoggedFirst) {
  const LinkCase& c = GetParam();
  l::url_raw_open(c.url, false);
  EXPECT_TRUE(logged(std::string("Open Url: ") + c.url));
  EXPECT_EQ(opened.size(), c.opens ? 1u : 0u) << c.url;
  // The question and the deed must agree: url_may_open gives the same answer that the opener has
  // just shown.
  EXPECT_EQ(l::url_may_open(c.url), c.opens);
  if (!c.opens) {
    EXPECT_TRUE(logged("links: refused to open a link that is neither an https page nor a store page"));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Table, LinkFilter,
    ::testing::Values(LinkCase{"https://dots-game.example/privacy-apps", true},
                      LinkCase{"https://play.google.com/store/apps/details?id=example.dotsgame.quorin", true},
                      LinkCase{"http://dots-game.example/", false}, LinkCase{"file:///etc/passwd", false},
                      LinkCase{"javascript:alert(1)", false}, LinkCase{"settings", false}, LinkCase{"", false},
                      LinkCase{"https://", false}, LinkCase{"https://a.example/ --help", false},
                      LinkCase{"https://a.example/\n; rm -rf ~", false}, LinkCase{"-https://a.example", false},
                      LinkCase{"HTTPS://A.EXAMPLE", false}));

// The second argument is true only for the rating link. Both links are opened, but the recorded
// version moves from 0 to 1 only after the second, which also leaves the config marked as changed.
TEST_F(Links, OnlyTheRatingLinkRecordsARating) {
  l::url_raw_open(l::url_privacy(), false);
  EXPECT_EQ(appg_state::cfg->app_version_rated, 0) << "the privacy page is not a rating";
  l::url_raw_open(l::url_rate(), true);
  EXPECT_EQ(appg_state::cfg->app_version_rated, 1);
  EXPECT_TRUE(appg_state::cfg->dirty());
  EXPECT_EQ(opened.size(), 2u);
}

// The recorder is gone, so opened would stay empty in any case. What counts is that the call
// returns normally and has still written its log line.
TEST_F(Links, WithoutAnOpenerALinkIsOnlyLogged) {
  engine::set_url_opener({});
  l::url_raw_open(l::url_privacy(), false);
  EXPECT_TRUE(logged("Open Url: https://dots-game.example/privacy-apps"));
  EXPECT_TRUE(opened.empty());
}

TEST(StoreLinks, EachStoreHasItsFormAndThePartnerStoreItsOwnPackage) {
  EXPECT_EQ(l::store_prefix("amazon"), l::amazon_store_prefix);
  EXPECT_EQ(l::store_prefix("samsung"), l::samsung_store_prefix);
  EXPECT_EQ(l::store_prefix("google"), l::play_store_prefix);
  EXPECT_EQ(l::store_prefix("partner"), l::play_store_prefix);
  EXPECT_NE(l::url_get_id("partner"), l::url_get_id("google"));
  // rfind with position 0 can match only at the start, so this asks whether the rating link begins
  // with the prefix of the store this build is for.
  EXPECT_EQ(l::url_rate().rfind(std::string(l::store_prefix(opt::store)), 0), 0u);
  // Store links pass through the same filter as the others, so each form built here must be one
  // that it lets through.
  EXPECT_TRUE(l::url_may_open(l::url_rate()));
  EXPECT_TRUE(l::url_may_open(l::url_ad_store("example.other")));
  EXPECT_EQ(l::url_privacy(), "https://dots-game.example/privacy-apps");
}

// The first argument picks the language of the words: 0 gives English, 1 German, 4 French. The
// three digits follow in the order they are to be read.
TEST(GateWords, TheDigitLineJoinsTheWordsAndReadsRightToLeftInTheLastSlot) {
  EXPECT_EQ(KidsProtect::digit_line(0, 1, 7, 4), "one,seven,four");
  EXPECT_EQ(KidsProtect::digit_line(4, 1, 2, 3), "une,deux,trois");
  EXPECT_EQ(KidsProtect::digit_line(1, 1, 9, 5), "ein,neun,fünf");
  // The right-to-left slot: the last digit first, two spaces apart.
  EXPECT_EQ(KidsProtect::digit_line(9, 1, 2, 3), "ةثالث  نانثا  دحاو");
}

}  // namespace

// The catalogue: each edition on offer has its own two pictures on both sheets (named after its
// family and theme), a package in each store and a title; anything else falls back safely.
#include "promo/ad_catalogue.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "promo/ad_editions.h"
#include "toolkit/atlas/atlas_ad.h"

namespace {

// The sheet entry a rectangle belongs to, by its place in the listing.
template <class Sheet>
std::string entry_name(const AtlasRect& rect) {
  for (const AtlasEntry& e : Sheet::entries())
    if (e.rect == &rect) return e.name;
  return "";
}

std::vector<int> offered() {
  std::vector<int> all;
  ads::add_all(all, -1);
  return all;
}

std::string family_code(int edition) { return ads::family_of(edition) == ads::kPaintFamilyNumber ? "paint" : "dots"; }

TEST(AdCatalogue, EveryEditionShowsItsOwnTwoPicturesOnBothSheets) {
  std::set<std::string> seen;
  for (int e : offered())
    for (int ad : {1, 2}) {
      const std::string want = family_code(e) + "_" + std::string(ads::theme_of(e)) + std::to_string(ad);
      EXPECT_EQ(entry_name<a_ad_big>(ads::picture_of(e, ad, false)), want) << e;
      EXPECT_EQ(entry_name<a_ad_small>(ads::picture_of(e, ad, true)), want) << e;
      EXPECT_TRUE(seen.insert(want).second) << want << " twice";
    }
  EXPECT_EQ(seen.size(), std::size_t(ad_sheet::count)) << "every picture belongs to an edition";
}

TEST(AdCatalogue, AnythingElseShowsTheFirstBigPicture) {
  const AtlasRect& first = a_ad_big::rects[0];
  for (const auto& [edition, ad] : std::vector<std::pair<int, int>>{{11, 3}, {11, 0}, {9, 1}, {23, 1}, {-1, 1}, {99, 2}})
    EXPECT_EQ(&ads::picture_of(edition, ad, true), &first) << edition << " " << ad;
}

TEST(AdCatalogue, EachStoreHasAPackageForEveryEditionAndTheThirdItsOwn) {
  std::set<std::string> packages;
  for (int e : offered()) {
    const std::string ordinary = ads::package_of(e, "amazon"), partner = ads::package_of(e, "partner");
    EXPECT_FALSE(ordinary.empty()) << e;
    EXPECT_NE(ordinary, partner) << e;
    EXPECT_TRUE(packages.insert(ordinary).second) << ordinary << " twice";
    EXPECT_FALSE(ads::ad_title(e).empty()) << e;
  }
  EXPECT_EQ(ads::package_of(9, "amazon"), "") << "not in the catalogue";
  EXPECT_EQ(ads::package_of(21, "amazon"), "") << "the memory game is never offered";
}

}  // namespace

/*
 * Turns an edition number into its theme, package identifier, store link, title and picture cell.
 * Theme, package and picture all go through family_holding, which decides whether the table has
 * the edition, so they agree on what is unknown; the title comes straight from the localisation.
 */
#include "promo/ad_catalogue.h"

#include <array>

#include "menus/links.h"
#include "promo/ad_editions.h"
#include "switches/setgg.h"
#include "toolkit/atlas/atlas_ad.h"
#include "toolkit/widgets/loc.h"

namespace ads {
namespace {

struct Family {
  int number;
  std::string_view package;               // the start of its package identifiers
  // A family with fewer than eight leaves the rest as empty views, which family_holding treats as
  // not held.
  std::array<std::string_view, 8> themes;  // by index in the family
  int first_cell;                          // where its pictures start on the sheets
};

constexpr int pictures_per_edition = 2;
constexpr std::string_view partner_suffix = ".partner";

// The sheets hold the colour-by-number family's pictures first, then this family's.
constexpr Family families[] = {
    {kPaintFamilyNumber, "example.paintgame.",
     {"orchard", "playroom", "woods", "summer", "journeys", "harbour", "friends", "tales"}, 0},
    {kDotsFamilyNumber, "example.dotsgame.", {"brelle", "quorin", "saffel", "drumik"}, 8 * pictures_per_edition},
};

const Family* family_holding(int edition) {
  // Needed because integer division rounds towards zero: -1 would otherwise count as family 1 with
  // index -1 and read before the array.
  if (edition < 0) return nullptr;
  for (const Family& f : families) {
    const int index = index_in_family(edition);
    // The bounds test must precede the lookup. Edition 14 gives family 2, index 4, whose theme is
    // empty, so it is refused; edition 8 gives index 8 and fails the bounds test.
    if (f.number == family_of(edition) && index < int(f.themes.size()) && !f.themes[std::size_t(index)].empty())
      return &f;
  }
  return nullptr;
}

}  // namespace

std::string_view theme_of(int edition) {
  const Family* f = family_holding(edition);
  return f ? f->themes[std::size_t(index_in_family(edition))] : std::string_view{};
}

std::string package_of(int edition, std::string_view store) {
  const Family* f = family_holding(edition);
  if (!f) return {};
  std::string id = std::string(f->package) + std::string(theme_of(edition));
  if (store == edition::kPartnerStore) id += partner_suffix;
  return id;
}

std::string ad_url(int edition) { return l::url_ad_store(package_of(edition, opt::store)); }

std::string ad_title(int edition) { return std::string(loc::edition_title(edition)); }

const AtlasRect& picture_of(int edition, int ad, bool small) {
  const Family* f = family_holding(edition);
  if (!f || (ad != 1 && ad != 2)) return a_ad_big::rects[0];
  // Each edition has two neighbouring cells. Edition 12, picture 2: 16 + 2 * 2 + 2 - 1 = 21.
  const int cell = f->first_cell + index_in_family(edition) * pictures_per_edition + ad - 1;
  return (small ? a_ad_small::rects : a_ad_big::rects)[std::size_t(cell)];
}

}  // namespace ads

#pragma once
// What the cross-promotion knows of each edition it offers: its store page, its title in the
// player's language and its two pictures. A placeholder catalogue of our own: eight colour-by-number
// editions (one fewer than that family's menu has places for) and this family's four.
#include <string>
#include <string_view>

#include "toolkit/atlas/atlas_rect.h"

namespace ads {

// The edition's theme, empty for an edition the catalogue does not hold.
std::string_view theme_of(int edition);
// Its package identifier in `store` (the third store has packages of its own), empty when unknown.
std::string package_of(int edition, std::string_view store);
// Its store page in this build's store (l.ad_url).
std::string ad_url(int edition);
// Its title in the current language (l.ad_title).
std::string ad_title(int edition);
// Picture `ad` (1 or 2) of the edition on the big sheet, or on the small one for small screens;
// any other edition or picture gives the big sheet's first picture.
const AtlasRect& picture_of(int edition, int ad, bool small);

}  // namespace ads

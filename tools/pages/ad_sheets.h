#pragma once
// The cross-promotion's picture sheets (a_ad_big, a_ad_small): each cell shows the page the sheet's
// list names, painted in its reference colours with its outline, centred on a light card.
#include <map>
#include <optional>
#include <string>

#include "engine/assets/texture_file.h"
#include "toolkit/atlas/atlas_ad.h"
#include "tools/pages/page_source.h"

namespace pages {

// Nothing when a listed page is missing from `pages` or cannot be drawn.
std::optional<engine::TextureData> ad_sheet_image(const std::map<int, PageSource>& pages, const ad_sheet::Sheet& sheet,
                                                  std::string* error);

}  // namespace pages

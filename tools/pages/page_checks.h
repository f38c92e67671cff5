#pragma once
// Checks that a page plays well, beyond a readable structure: dots a finger can hit one at a time,
// drawn lines that never run over a dot still to be joined, regions that cover the picture without
// gaps or overlaps and are wide enough to tap, dots placed on the outline.
#include "tools/pages/page_report.h"
#include "tools/pages/page_source.h"

namespace pages {

// Page units throughout; the picture is 45.1644 x 39.8124.
// The collider of an ordinary dot is 0.618 x 0.5871 at scale 4.75: closer dots overlap.
constexpr double min_dot_spacing = 0.618 * 4.75;
// A line already drawn must pass this far from the centre of a dot still to be joined (its label).
constexpr double min_line_clearance = 1.0;
// Every region must hold a disc this wide somewhere, so a small finger can paint it.
constexpr double min_region_width = 2.0;
// Overlaps of regions and uncoloured gaps between them, not hidden under the outline. Enclosed
// uncoloured areas at least `min_hole_area` large are taken for holes in the picture and only noted.
// Specks below `gap_noise_area` are raster noise where shapes meet at a point.
constexpr double max_overlap_area = 0.25;
constexpr double min_hole_area = 4.0;
constexpr double gap_noise_area = 0.05;
// A dot should sit on the line art.
constexpr double max_dot_to_outline = 0.75;
// The raster the area checks work on.
constexpr int check_pixels_per_unit = 10;

PageReport check_page_quality(const PageSource& page);

}  // namespace pages

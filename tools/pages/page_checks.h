#pragma once
// Checks that a page plays well, beyond a readable structure: dots a finger can hit one at a time,
// drawn lines that never run over a dot still to be joined, regions that cover the picture without
// gaps or overlaps and are wide enough to tap, dots placed on the outline.
#include <optional>

#include "tools/pages/page_report.h"
#include "tools/pages/page_source.h"

namespace pages {

// Page units throughout; the picture is 45.1644 x 39.8124.
// A dot is drawn 0.337 in radius at its resting scale of 4.75; two dots' centres stay 1.6 of its
// diameters apart, so that dots never touch and a finger's enlarged target around one stays clear
// of its neighbours.
constexpr double dot_diameter = 2 * 0.337 * 4.75;
constexpr double min_dot_spacing = 1.6 * dot_diameter;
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

// The part of the picture that nothing of the play screen covers, in page units (y up): the art,
// the dots and their labels keep inside it. A dot with its label is the disc of the drawn dot.
struct SafeArea {
  double left = 0, bottom = 0, right = 0, top = 0;
};
constexpr double dot_radius = dot_diameter / 2;

// With `safe`, art, dots or labels outside it are refused.
PageReport check_page_quality(const PageSource& page, const std::optional<SafeArea>& safe = std::nullopt);

}  // namespace pages

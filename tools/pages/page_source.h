#pragma once
// A page's SVG source read into what the pipeline needs: the title, the ordered dots, the regions as
// polygons with their reference colours, and the look of the outline. The convention:
//
//   <svg viewBox="0 0 45.1644 39.8124">
//     <title>Cat</title>
//     <g id="regions"> <path data-region="1" fill="#FFD23F" d="..."/> ... </g>   (path, circle, ellipse)
//     <g id="outline"> strokes of the same shapes, in the line colour </g>
//     <g id="dots"> <circle data-dot="1" cx="..." cy="..." r="0.5"/> ... </g>
//   </svg>
//
// Transforms on elements and groups are applied; fill and fill-rule are read from attributes or
// style declarations and inherited from groups.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "tools/pages/page_report.h"
#include "tools/pages/picture_area.h"

namespace pages {

struct Rgb {
  std::uint8_t r = 0, g = 0, b = 0;
  bool operator==(const Rgb&) const = default;
};

struct SvgDot {
  int number = 0;  // 1-based joining order
  Point at;        // SVG units
};

struct SvgRegion {
  int number = 0;
  Rgb fill;
  bool even_odd = false;
  std::vector<Contour> contours;  // SVG units
};

struct PageSource {
  std::string title;
  std::vector<SvgDot> dots;        // sorted by number, numbered 1..n
  std::vector<SvgRegion> regions;  // sorted by number
  double line_width = 0;           // stroke width of the outline, used for the joining lines too
  std::string svg;                 // the document, for rendering its layers
};

// Limits the game's data supports.
constexpr int max_dots = 33;
constexpr int max_region_number = 255;
// How closely curves follow the drawing: about a tenth of a pixel at 2560x1440, where the picture
// is some 1300 pixels tall.
constexpr double curve_tolerance = 0.004;
// The colour the game draws lines in (the line pictures carry coverage only).
constexpr Rgb line_colour{0x3B, 0x33, 0x40};
constexpr double default_line_width = 0.5;

// Reads and checks the structure of a page source. Nothing when it has errors (all in `report`).
std::optional<PageSource> read_page_source(const std::string& svg_text, PageReport& report);

std::optional<Rgb> parse_colour(std::string_view text);

}  // namespace pages

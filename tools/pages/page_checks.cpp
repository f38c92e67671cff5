/*
 * Judges whether a parsed page can be played and painted. Dot spacing, line clearance and the safe
 * area are computed from coordinates, while region width, overlaps, gaps and the dots' distance to
 * the outline are measured on pixel masks of one common size. Findings go into a single report as
 * errors or warnings, and a failed check does not keep the later ones from running, except that
 * the mask checks after region width need the outline layer.
 */
#include "tools/pages/page_checks.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <deque>

#include "tools/pages/raster.h"

namespace pages {
namespace {

std::string units(double v) {
  char b[32];
  std::snprintf(b, sizeof b, "%.2f", v);
  return b;
}

double distance_to_segment(Point p, Point a, Point b) {
  const double dx = b.x - a.x, dy = b.y - a.y, len2 = dx * dx + dy * dy;
  const double t = len2 > 0 ? std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / len2, 0.0, 1.0) : 0.0;
  return std::hypot(p.x - a.x - t * dx, p.y - a.y - t * dy);
}

// Tests each pair of dots once, then each waiting dot against the lines already on screen. The
// smallest spacing works out at 1.6 * 3.2015, about 5.12 units. In the second part c is an index:
// for c = 2, the third dot, just the line between the first two counts, and the line ending at the
// waiting dot is left out because it is not drawn yet.
void check_dots(const PageSource& page, PageReport& report) {
  const auto& d = page.dots;
  for (std::size_t i = 0; i < d.size(); ++i)
    for (std::size_t j = i + 1; j < d.size(); ++j)
      if (const double gap = std::hypot(d[i].at.x - d[j].at.x, d[i].at.y - d[j].at.y); gap < min_dot_spacing)
        report.error("dots " + std::to_string(d[i].number) + " and " + std::to_string(d[j].number) + " are " +
                     units(gap) + " apart (at least " + units(min_dot_spacing) + ")");
  // While dot c waits, the lines through dots 1 .. c-1 are shown.
  for (std::size_t c = 2; c < d.size(); ++c)
    for (std::size_t a = 0; a + 1 < c; ++a)
      if (distance_to_segment(d[c].at, d[a].at, d[a + 1].at) < min_line_clearance)
        report.error("the line from dot " + std::to_string(d[a].number) + " to " + std::to_string(d[a + 1].number) +
                     " runs over dot " + std::to_string(d[c].number));
}

// A picture-sized mask, one byte per raster pixel.
struct Mask {
  int w = 0, h = 0;
  std::vector<std::uint8_t> on;
  bool at(int x, int y) const { return on[std::size_t(y) * w + x] != 0; }
};

// A pixel counts as set from half coverage (128 of 255) up. The canvas must be A8, as the mask
// takes one byte per pixel.
Mask mask_of(const Canvas& canvas) {
  const auto t = canvas.texture();  // rows bottom-up; the checks only need a consistent grid
  Mask m{canvas.width(), canvas.height(), std::vector<std::uint8_t>(t.pixels.size())};
  for (std::size_t i = 0; i < t.pixels.size(); ++i) m.on[i] = t.pixels[i] >= 128;
  return m;
}

void cover_picture(Canvas& c) { enter_picture(c.cr(), {0, 0, double(c.width()), double(c.height())}, 0); }

Mask region_mask(const SvgRegion& region, int w, int h) {
  Canvas c(w, h, CAIRO_FORMAT_A8);
  cover_picture(c);
  // Without antialiasing a pixel is either in or out, which keeps neighbours that share an edge
  // from both claiming its partly covered pixels.
  cairo_set_antialias(c.cr(), CAIRO_ANTIALIAS_NONE);
  cairo_set_fill_rule(c.cr(), region.even_odd ? CAIRO_FILL_RULE_EVEN_ODD : CAIRO_FILL_RULE_WINDING);
  for (const auto& contour : region.contours) {
    // Relies on each contour having at least one point.
    cairo_move_to(c.cr(), contour[0].x, contour[0].y);
    for (const auto& p : contour) cairo_line_to(c.cr(), p.x, p.y);
    cairo_close_path(c.cr());
  }
  cairo_fill(c.cr());
  return mask_of(c);
}

// The largest distance, in pixels, from a pixel of the mask to the nearest pixel outside it.
double widest_inside(const Mask& m) {
  const double straight = 1, diagonal = std::sqrt(2.0), far = 1e9;
  std::vector<double> d(m.on.size());
  // Beyond the raster the distance is 0, so the picture's border bounds a region just as its own
  // edge does.
  auto at = [&](int x, int y) -> double { return x < 0 || y < 0 || x >= m.w || y >= m.h ? 0 : d[std::size_t(y) * m.w + x]; };
  for (int y = 0; y < m.h; ++y)
    for (int x = 0; x < m.w; ++x)
      d[std::size_t(y) * m.w + x] = !m.at(x, y) ? 0 : std::min({far, at(x - 1, y) + straight, at(x, y - 1) + straight,
                                                               at(x - 1, y - 1) + diagonal, at(x + 1, y - 1) + diagonal});
  double widest = 0;
  // The first pass carried distances down from the rows and pixels before; this one runs backwards
  // to bring in the edges on the other sides. Across a long upright stripe three pixels wide the
  // distances end as 1, 2, 1, so the widest is 2.
  for (int y = m.h - 1; y >= 0; --y)
    for (int x = m.w - 1; x >= 0; --x) {
      double& v = d[std::size_t(y) * m.w + x];
      v = std::min({v, at(x + 1, y) + straight, at(x, y + 1) + straight, at(x + 1, y + 1) + diagonal,
                    at(x - 1, y + 1) + diagonal});
      widest = std::max(widest, v);
    }
  return widest;
}

// Picture coordinates of a raster pixel (the masks' rows run bottom-up).
Point picture_of(int x, int y, int h) { return {(x + 0.5) / check_pixels_per_unit, (h - y - 0.5) / check_pixels_per_unit}; }

std::string where(Point svg) {
  std::string s = "(";
  return s.append(units(svg.x)).append(", ").append(units(svg.y)).append(")");
}

void check_areas(const PageSource& page, PageReport& report) {
  const int w = static_cast<int>(std::ceil(picture_width * check_pixels_per_unit));
  const int h = static_cast<int>(std::ceil(picture_height * check_pixels_per_unit));
  const double pixel_area = 1.0 / (check_pixels_per_unit * check_pixels_per_unit);
  std::vector<int> count(std::size_t(w) * h, 0);
  for (const auto& region : page.regions) {
    const Mask m = region_mask(region, w, h);
    // Afterwards 0 marks a pixel no region colours, and 2 or more an overlap.
    for (std::size_t i = 0; i < count.size(); ++i) count[i] += m.on[i];
    // The distance is a radius in pixels, hence the doubling: 10 pixels give 2 * 10 / 10 = 2.0
    // units, just enough.
    const double width = 2 * widest_inside(m) / check_pixels_per_unit;
    if (width < min_region_width)
      report.error("region " + std::to_string(region.number) + " is at most " + units(width) + " wide (at least " +
                   units(min_region_width) + ")");
  }
  std::string error;
  const auto layers = SvgLayers::open(page.svg, &error);
  if (!layers) return report.error(error);
  Canvas outline_canvas(w, h, CAIRO_FORMAT_A8);
  cover_picture(outline_canvas);
  layers->draw(outline_canvas.cr(), "outline");
  const Mask ink = mask_of(outline_canvas);

  std::size_t overlap = 0, first_overlap = 0;
  // Overlaps are summed over the whole picture, not per spot. A pixel is 0.01 square units, so 25
  // pixels make the permitted 0.25.
  for (std::size_t i = 0; i < count.size(); ++i)
    if (count[i] > 1 && !ink.on[i] && overlap++ == 0) first_overlap = i;
  if (overlap * pixel_area > max_overlap_area)
    report.error("regions overlap outside the outline over " + units(overlap * pixel_area) + " square units, first at " +
                 where(picture_of(int(first_overlap % w), int(first_overlap / w), h)));

  // Uncoloured pixels that the background cannot reach are gaps in the picture (or holes in it).
  std::vector<std::uint8_t> seen(count.size(), 0);
  auto empty = [&](std::size_t i) { return count[i] == 0 && !ink.on[i]; };
  // Fills the empty area around `start` and returns its size in pixels. Pixels are marked when
  // queued, so none is counted twice. Steps go sideways, up and down but not diagonally, so the
  // fill cannot slip through a line whose pixels touch only at corners.
  auto flood = [&](std::size_t start) {
    std::size_t area = 0;
    std::deque<std::size_t> todo{start};
    seen[start] = 1;
    while (!todo.empty()) {
      const std::size_t i = todo.front();
      todo.pop_front();
      ++area;
      const int x = int(i % w), y = int(i / w);
      const int nx[4] = {x - 1, x + 1, x, x}, ny[4] = {y, y, y - 1, y + 1};
      for (int k = 0; k < 4; ++k) {
        if (nx[k] < 0 || ny[k] < 0 || nx[k] >= w || ny[k] >= h) continue;
        const std::size_t j = std::size_t(ny[k]) * w + nx[k];
        if (!seen[j] && empty(j)) seen[j] = 1, todo.push_back(j);
      }
    }
    return area;
  };
  // Empty areas that touch any of the four borders are background; filling them first leaves just
  // the enclosed ones for the loop below.
  for (int x = 0; x < w; ++x)
    for (int y : {0, h - 1})
      if (const std::size_t i = std::size_t(y) * w + x; !seen[i] && empty(i)) flood(i);
  for (int y = 0; y < h; ++y)
    for (int x : {0, w - 1})
      if (const std::size_t i = std::size_t(y) * w + x; !seen[i] && empty(i)) flood(i);
  // Each fill started here is one enclosed area. 3 pixels (0.03) are skipped as noise, 30 (0.30)
  // are an error and 500 (5.00) just a warning.
  for (std::size_t i = 0; i < count.size(); ++i) {
    if (seen[i] || !empty(i)) continue;
    const double area = flood(i) * pixel_area;
    if (area < gap_noise_area) continue;
    const std::string what = units(area) + " square units at " + where(picture_of(int(i % w), int(i / w), h));
    if (area < min_hole_area) report.error("an uncoloured gap between regions of " + what);
    else report.warning("an uncoloured hole of " + what + " (meant as a hole?)");
  }

  // Rounded up to whole pixels: 0.75 units become 8 pixels, so up to 0.8 units pass.
  const int reach = static_cast<int>(std::ceil(max_dot_to_outline * check_pixels_per_unit));
  for (const auto& dot : page.dots) {
    // Picture y runs down but mask rows run up, so the row is flipped: with h = 399, y = 10 falls
    // in row 298.
    const int cx = static_cast<int>(dot.at.x * check_pixels_per_unit), cy = h - 1 - static_cast<int>(dot.at.y * check_pixels_per_unit);
    bool near = false;
    for (int y = std::max(0, cy - reach); y <= std::min(h - 1, cy + reach) && !near; ++y)
      for (int x = std::max(0, cx - reach); x <= std::min(w - 1, cx + reach) && !near; ++x)
        near = ink.at(x, y) && std::hypot(x - cx, y - cy) <= reach;
    if (!near) report.warning("dot " + std::to_string(dot.number) + " is not on the outline");
  }
}

// How far a page point lies outside the safe area (0 inside it), and which side it crosses.
struct Outside {
  double by = 0;
  const char* side = "";
};
// Treats p as a square reaching `reach` to each side and returns the edge it crosses furthest.
// With the left edge at 5, x = 6 and reach 2, it lies 1 beyond the left. Sides that are not
// crossed give zero or less and never replace the empty result.
Outside outside_of(const SafeArea& safe, Point p, double reach) {
  const Outside sides[] = {{safe.left - (p.x - reach), "left"}, {(p.x + reach) - safe.right, "right"},
                           {safe.bottom - (p.y - reach), "bottom"}, {(p.y + reach) - safe.top, "top"}};
  Outside worst;
  for (const Outside& o : sides)
    if (o.by > worst.by) worst = o;
  return worst;
}

std::string beyond(const Outside& o) { return units(o.by) + " beyond the safe area's " + o.side + " edge"; }

// Nothing of the play screen (pots, corner buttons, the brush at rest) covers the safe area on any
// screen: the art and the dots keep inside it.
void check_safe_area(const PageSource& page, const SafeArea& safe, PageReport& report) {
  for (const auto& dot : page.dots)
    if (const Outside o = outside_of(safe, page_point(dot.at), dot_radius); o.by > 0)
      report.error("dot " + std::to_string(dot.number) + " at " + where(dot.at) + " reaches " + beyond(o) +
                   " (a pot or a corner button covers it on some screens)");
  // Testing the corner points is enough: the safe area is a rectangle, so a straight edge between
  // two points inside it stays inside. Half the line width is added for the stroke along the edge,
  // and one message per region names its worst point.
  for (const auto& region : page.regions) {
    Outside worst;
    Point at;
    for (const auto& contour : region.contours)
      for (const Point& p : contour)
        if (const Outside o = outside_of(safe, page_point(p), page.line_width / 2); o.by > worst.by) worst = o, at = p;
    if (worst.by > 0)
      report.error("region " + std::to_string(region.number) + " at " + where(at) + " reaches " + beyond(worst) +
                   " (a pot or a corner button covers it on some screens)");
  }
}

}  // namespace

PageReport check_page_quality(const PageSource& page, const std::optional<SafeArea>& safe) {
  PageReport report;
  check_dots(page, report);
  if (safe) check_safe_area(page, *safe, report);
  check_areas(page, report);
  return report;
}

}  // namespace pages

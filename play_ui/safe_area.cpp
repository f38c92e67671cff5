/*
 * Finds the part of the page that stays uncovered over a range of screen shapes. For each sampled
 * aspect, covered_parts rebuilds the layout of buttons, pots and resting brush from the same
 * constants and functions the play screen's layout uses, and projects each outline onto the page's
 * plane. safe_page_area starts from the whole picture area and trims it for each outline that
 * still overlaps. It needs no running scene, only the aspect.
 */
#include "play_ui/safe_area.h"

#include <algorithm>
#include <cmath>

#include "play_ui/base_cursor.h"
#include "play_ui/create_buttons.h"
#include "play_ui/hud_layout.h"
#include "play_ui/pot_layout.h"
#include "play_ui/pot_shape.h"
#include "play_ui/pot_table.h"
#include "play_ui/view_fit.h"
#include "toolkit/atlas/page_area.h"

namespace play_ui {
namespace {

// The camera stands at z = -camera_back; l::get_x_coord(d) is the view's half-width 0.1 beyond d.
constexpr double camera_back = 100.1, measured_beyond = 0.1;
// Screen shapes sampled between the widest and the narrowest, evenly in log(aspect); an odd count
// samples the square screen itself.
constexpr int aspect_samples = 513;

constexpr double picture_centre_x = page_area::page_x_of_svg_left + page_area::width / 2;
constexpr double picture_centre_y = page_area::page_y_of_svg_top - page_area::height / 2;

// The sign of the distance picks the side: -39 gives -38.9 * tangent, the left edge, while 39
// gives 39.1 * tangent.
float view_half(float distance, float tangent) { return (distance + float(measured_beyond)) * tangent; }

// A world point seen from the camera, where it falls on the page's plane, in page units.
struct Projected {
  double x, y;
};
Projected on_page(engine::Vec3 p) {
  // Similar triangles: a point's offset from the view's axis scales by page distance over its own
  // depth. A pot origin at z = -75 has depth 25.1, so its offset grows by page_distance / 25.1.
  const double k = page_distance / (double(p.z) + camera_back);
  return {double(p.x) * k + picture_centre_x, double(p.y) * k + picture_centre_y};
}

// The rectangle around world points' projections.
template <typename Points>
PageRect around(const Points& points) {
  // Starts inside out so that the first point replaces all four sides.
  PageRect r{1e30, 1e30, -1e30, -1e30};
  for (const engine::Vec3& p : points) {
    const Projected q = on_page(p);
    r = {std::min(r.left, q.x), std::min(r.bottom, q.y), std::max(r.right, q.x), std::max(r.top, q.y)};
  }
  return r;
}

void add_buttons(ViewTangents t, std::vector<PageRect>& parts) {
  const HudCorners c = hud_corners_of(view_half(-hud_edge_distance, t.across), view_half(hud_edge_distance, t.up));
  const float half = CreateButtons::button_size / 2, z = CreateButtons::button_z;
  for (float sx : {-1.0f, 1.0f})
    for (float sy : {-1.0f, 1.0f}) {
      const float x = sx * c.left_x, y = sy * c.top_y;
      // Two opposite corners are enough because the button is flat at one z, so both are scaled
      // alike.
      const engine::Vec3 corners[] = {{x - half, y - half, z}, {x + half, y + half, z}};
      parts.push_back(around(corners));
    }
}

void add_pots(double aspect, ViewTangents t, std::vector<PageRect>& parts) {
  const float half_width = view_half(pot_distance, t.across), half_height = view_half(pot_distance, t.up);
  for (int n = 0; n < pot_count; ++n) {
    const float strip_x = (on_left_strip(n) ? -1 : 1) * strip_offset(float(aspect));
    const PotPlacement at = pot_placement(n, half_width, half_height, strip_x);
    const engine::Vec3 origin{at.x, at.y, -pot_places[std::size_t(n)].z};
    const PotCorners c = pot_target_corners(n);
    engine::Vec3 corners[8];
    // at.x and at.y already include the strip's shift and scale, so only the corner offsets are
    // scaled here.
    for (int k = 0; k < 8; ++k) corners[k] = origin + c.at[k] * at.scale;
    parts.push_back(around(corners));
  }
}

void add_resting_brush(ViewTangents t, std::vector<PageRect>& parts) {
  const float d = BaseCursor::plane_distance, beyond = BaseCursor::touch_rest_beyond;
  // A single point gives a rectangle of no area, which still counts as overlapping when it lies
  // strictly inside the safe area.
  const engine::Vec3 at[] = {{view_half(d, t.across) + beyond, view_half(d, t.up) + beyond, BaseCursor::plane_z}};
  parts.push_back(around(at));
}

// Each side is held at zero so that two negative sides cannot multiply into a positive area.
double area(const PageRect& r) { return std::max(0.0, r.right - r.left) * std::max(0.0, r.top - r.bottom); }

// `safe` less `part`, cut along the side of `part` that keeps the most of it.
PageRect cut_free(const PageRect& safe, const PageRect& part) {
  // Each option moves one side of the safe area to the part's opposite side. With safe 0..10 both
  // ways and a part 0..2 by 4..6, the options leave 80, 0, 40 and 40, so the left side moves to 2.
  PageRect options[] = {safe, safe, safe, safe};
  options[0].left = part.right;
  options[1].right = part.left;
  options[2].bottom = part.top;
  options[3].top = part.bottom;
  return *std::max_element(std::begin(options), std::end(options),
                           [](const PageRect& a, const PageRect& b) { return area(a) < area(b); });
}

}  // namespace

std::vector<PageRect> covered_parts(double aspect) {
  const ViewTangents t = view_tangents(float(aspect));
  std::vector<PageRect> parts;
  add_buttons(t, parts);
  add_pots(aspect, t, parts);
  add_resting_brush(t, parts);
  return parts;
}

PageRect safe_page_area() {
  PageRect safe{page_area::page_x_of_svg_left, page_area::page_y_of_svg_top - page_area::height,
                page_area::page_x_of_svg_left + page_area::width, page_area::page_y_of_svg_top};
  const double from = std::log(widest_aspect), to = std::log(narrowest_aspect);
  for (int i = 0; i < aspect_samples; ++i) {
    const double aspect = std::exp(from + (to - from) * i / (aspect_samples - 1));
    // The safe area only shrinks, so a part once cut free stays free. Touching edges do not count
    // as overlap. Each cut is the best for its own part, so the order of shapes and parts can
    // affect the result.
    for (const PageRect& part : covered_parts(aspect))
      if (part.overlaps(safe)) safe = cut_free(safe, part);
  }
  return safe;
}

}  // namespace play_ui

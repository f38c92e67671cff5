/*
 * Reads a page's SVG text with pugixml, checks it against the drawing convention and builds the
 * PageSource. read_page_source finds the three groups and hands each to its own reader; these add
 * to one shared page and one shared report. Only unreadable XML or a root that is not svg stops
 * the work early: other faults are reported and reading goes on, so one run can list many, and the
 * page is dropped at the end if the report holds an error. Region shapes become polygons and, like
 * the dots, pass through their enclosing transforms into picture coordinates.
 */
#include "tools/pages/page_source.h"

#include <pugixml.hpp>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>

#include "tools/pages/affine.h"
#include "tools/pages/svg_numbers.h"
#include "tools/pages/svg_path.h"

namespace pages {
namespace {

// Greatest difference allowed in each viewBox number; rounding to four decimals shifts a value by
// at most 0.00005, which passes.
constexpr double viewbox_slack = 1e-4;

// Drops a namespace prefix, so "svg:path" gives "path". The view points into the document and must
// not outlive it.
std::string_view local_name(const pugi::xml_node& n) {
  std::string_view name = n.name();
  const auto colon = name.find(':');
  return colon == std::string_view::npos ? name : name.substr(colon + 1);
}

std::string trim(std::string_view s) {
  const auto b = s.find_first_not_of(" \t\r\n");
  if (b == std::string_view::npos) return {};
  return std::string(s.substr(b, s.find_last_not_of(" \t\r\n") - b + 1));
}

// Digits only, so a sign or a decimal point fails. The limit of six digits keeps std::stoi from
// throwing on overflow.
std::optional<int> parse_int(std::string_view s) {
  const std::string t = trim(s);
  if (t.empty() || t.size() > 6 || !std::all_of(t.begin(), t.end(), [](char c) { return c >= '0' && c <= '9'; }))
    return std::nullopt;
  return std::stoi(t);
}

// A presentation property of the element itself: its style declaration wins over its attribute.
std::optional<std::string> own_property(const pugi::xml_node& n, std::string_view name) {
  std::string_view style = n.attribute("style").value();
  std::optional<std::string> found;
  // A later declaration overwrites an earlier one: "fill:none;fill:#FFF" gives "#FFF". A piece
  // without a colon is passed over.
  while (!style.empty()) {
    const auto end = std::min(style.find(';'), style.size());
    const std::string_view decl = style.substr(0, end);
    const auto colon = decl.find(':');
    if (colon != std::string_view::npos && trim(decl.substr(0, colon)) == name) found = trim(decl.substr(colon + 1));
    // The last declaration may lack a semicolon; end is then the view's size, and removing end + 1
    // characters would overrun it.
    style.remove_prefix(std::min(end + 1, style.size()));
  }
  if (found) return found;
  if (const auto a = n.attribute(std::string(name).c_str())) return trim(a.value());
  return std::nullopt;
}

// Walks from the element towards the root, so the nearest value wins and "inherit" passes the
// question on to the parent. Nothing when no element sets it; the callers decide what that means.
std::optional<std::string> inherited_property(pugi::xml_node n, std::string_view name) {
  for (; n && n.type() == pugi::node_element; n = n.parent())
    if (auto v = own_property(n, name); v && *v != "inherit") return v;
  return std::nullopt;
}

// The transform from the element's own coordinates to the picture's.
std::optional<Affine> transform_to_picture(pugi::xml_node n, std::string* error) {
  Affine t;
  for (; n && n.type() == pugi::node_element; n = n.parent()) {
    const auto own = parse_transform(n.attribute("transform").value(), error);
    if (!own) return std::nullopt;
    // The walk goes outwards, so each ancestor's transform is put on the left and acts after the
    // inner ones. With scale(2) on the element and translate(10 0) on its group, x = 3 becomes 6,
    // then 16.
    t = *own * t;
  }
  return t;
}

pugi::xml_node find_by_id(const pugi::xml_node& root, const char* id) {
  return root.find_node([id](const pugi::xml_node& n) { return std::strcmp(n.attribute("id").value(), id) == 0; });
}

std::string describe(const pugi::xml_node& n) {
  std::string s = "<";
  s += n.name();
  for (const char* a : {"id", "data-region", "data-dot"})
    if (n.attribute(a)) s += std::string(" ") + a + "=\"" + n.attribute(a).value() + "\"";
  return s + ">";
}

// A missing attribute reads as empty text and fails like a malformed one; so does a value with a
// unit, such as "5px". The error is reported here, so callers only have to give up the element.
std::optional<double> number_attribute(const pugi::xml_node& n, const char* name, PageReport& report) {
  const auto v = parse_number(n.attribute(name).value());
  if (!v) report.error(describe(n) + ": attribute " + name + " is missing or not a number");
  return v;
}

bool is_shape(std::string_view name) { return name == "path" || name == "circle" || name == "ellipse"; }
// Elements outside this list, such as g, are passed over without a finding, but the readers still
// visit what is inside them.
bool is_drawn(std::string_view name) {
  return is_shape(name) || name == "rect" || name == "line" || name == "polyline" || name == "polygon" ||
         name == "text" || name == "use" || name == "image";
}

// The contours of a shape element in picture coordinates.
std::optional<std::vector<Contour>> shape_contours(const pugi::xml_node& n, PageReport& report) {
  std::string error;
  const auto to_picture = transform_to_picture(n, &error);
  if (!to_picture) {
    report.error(describe(n) + ": " + error);
    return std::nullopt;
  }
  // Flattening happens before the transform, so the tolerance is converted to the element's own
  // units: under scale(2) it is 0.004 / 2 = 0.002. The lower bound avoids dividing by zero when
  // the transform collapses the shape.
  const double tolerance = curve_tolerance / std::max(1e-9, to_picture->max_stretch());
  std::vector<Contour> contours;
  const auto name = local_name(n);
  if (name == "path") {
    auto flat = flatten_path(n.attribute("d").value(), tolerance, &error);
    if (!flat) {
      report.error(describe(n) + ": " + error);
      return std::nullopt;
    }
    contours = std::move(*flat);
  } else {
    const auto cx = number_attribute(n, "cx", report), cy = number_attribute(n, "cy", report);
    const auto rx = number_attribute(n, name == "circle" ? "r" : "rx", report);
    const auto ry = number_attribute(n, name == "circle" ? "r" : "ry", report);
    if (!cx || !cy || !rx || !ry) return std::nullopt;
    if (*rx <= 0 || *ry <= 0) {
      report.error(describe(n) + ": radius must be positive");
      return std::nullopt;
    }
    contours.push_back(flatten_ellipse({*cx, *cy}, *rx, *ry, tolerance));
  }
  for (auto& c : contours)
    for (auto& p : c) p = to_picture->apply(p);
  return contours;
}

// Collects the regions in a map keyed by number, which exposes duplicates and yields them sorted
// whatever their order in the document. A faulty shape is reported and left out while the rest are
// still read.
void read_regions(const pugi::xml_node& group, PageSource& page, PageReport& report) {
  std::map<int, SvgRegion> regions;
  for (const auto& x : group.select_nodes(".//*")) {
    const pugi::xml_node n = x.node();
    const auto name = local_name(n);
    if (!is_drawn(name)) continue;
    if (!is_shape(name)) {
      report.error(describe(n) + " in the regions: only path, circle and ellipse make regions");
      continue;
    }
    const auto number = parse_int(n.attribute("data-region").value());
    if (!number || *number < 1 || *number > max_region_number) {
      report.error(describe(n) + ": data-region must be a number from 1 to " + std::to_string(max_region_number));
      continue;
    }
    if (regions.count(*number)) {
      report.error("region " + std::to_string(*number) + " is drawn twice");
      continue;
    }
    SvgRegion region;
    region.number = *number;
    const auto fill = inherited_property(n, "fill");
    // An absent fill is an error too: SVG's default black is not assumed, and colour names do not
    // parse.
    const auto rgb = fill ? parse_colour(*fill) : std::nullopt;
    if (!rgb) {
      report.error(describe(n) + ": fill must be a colour #RRGGBB or #RGB (found \"" + fill.value_or("") + "\")");
      continue;
    }
    region.fill = *rgb;
    const auto rule = inherited_property(n, "fill-rule").value_or("nonzero");
    if (rule != "nonzero" && rule != "evenodd") {
      report.error(describe(n) + ": fill-rule must be nonzero or evenodd");
      continue;
    }
    region.even_odd = rule == "evenodd";
    auto contours = shape_contours(n, report);
    if (!contours) continue;
    if (contours->empty()) {
      report.error(describe(n) + ": the shape is empty");
      continue;
    }
    region.contours = std::move(*contours);
    regions.emplace(region.number, std::move(region));
  }
  for (auto& [number, region] : regions) page.regions.push_back(std::move(region));
  if (page.regions.empty()) report.error("no regions");
}

void read_dots(const pugi::xml_node& group, PageSource& page, PageReport& report) {
  std::map<int, SvgDot> dots;
  for (const auto& n : group.select_nodes(".//*")) {
    const auto e = n.node();
    const auto name = local_name(e);
    if (!e.attribute("data-dot")) {
      if (is_drawn(name)) report.warning(describe(e) + " in the dots has no data-dot and is ignored");
      continue;
    }
    const auto number = parse_int(e.attribute("data-dot").value());
    if (name != "circle" || !number) {
      report.error(describe(e) + ": a dot is a circle with data-dot set to its number");
      continue;
    }
    const auto cx = number_attribute(e, "cx", report), cy = number_attribute(e, "cy", report);
    std::string error;
    const auto to_picture = transform_to_picture(e, &error);
    if (!to_picture) report.error(describe(e) + ": " + error);
    // Tested only after all three values were read, so a dot with several faults has each of them
    // reported.
    if (!cx || !cy || !to_picture) continue;
    const Point at = to_picture->apply({*cx, *cy});
    // A dot outside is still stored, so that the numbering check below does not also call it
    // missing.
    if (at.x < 0 || at.x > picture_width || at.y < 0 || at.y > picture_height)
      report.error("dot " + std::to_string(*number) + " lies outside the picture");
    if (!dots.emplace(*number, SvgDot{*number, at}).second) report.error("dot " + std::to_string(*number) + " appears twice");
  }
  const int n = static_cast<int>(dots.size());
  if (n == 0) report.error("no dots");
  if (n > max_dots) report.error(std::to_string(n) + " dots; a page holds at most " + std::to_string(max_dots));
  // The map holds n distinct numbers, so if 1 to n are all present there can be no others. Dots 1,
  // 2 and 4 give n = 3 and report 3 as missing; dots 0, 1 and 2 do the same.
  for (int k = 1; k <= n; ++k)
    if (!dots.count(k)) report.error("dots are not numbered 1 to " + std::to_string(n) + ": " + std::to_string(k) + " is missing");
  for (auto& [number, dot] : dots) page.dots.push_back(dot);
}

void check_outline(const pugi::xml_node& group, PageSource& page, PageReport& report) {
  page.line_width = default_line_width;
  // Only the group's own stroke-width counts here; widths set on its ancestors or on single
  // strokes do not change line_width.
  if (const auto width = own_property(group, "stroke-width")) {
    const auto w = parse_number(*width);
    if (!w || *w <= 0) report.error("outline: stroke-width must be a positive number");
    else page.line_width = *w;
  }
  int drawn = 0;
  for (const auto& x : group.select_nodes(".//*")) {
    const auto e = x.node();
    if (!is_drawn(local_name(e))) continue;
    ++drawn;
    // The finished outline is shown as coverage in the line colour, so it may use no other colour.
    for (const char* property : {"fill", "stroke"}) {
      // The fallbacks are SVG's initial values. A stroke that never sets fill therefore counts as
      // filled black and is reported.
      const auto value = inherited_property(e, property).value_or(std::strcmp(property, "fill") == 0 ? "black" : "none");
      if (value == "none") continue;
      // A value that is not a hex colour parses to nothing, which differs from the line colour and
      // so is reported as well.
      if (parse_colour(value) != line_colour)
        report.error(describe(e) + " in the outline: " + property + " \"" + value +
                     "\" is not the line colour #3B3340 (set fill=\"none\" on strokes)");
    }
  }
  if (drawn == 0) report.error("the outline draws nothing");
}

// Takes the four numbers in turn, separated by spaces or commas. A missing number ends the loop
// with false, and a fifth fails the final test for the end of the text.
bool viewbox_is_picture(std::string_view text) {
  NumberScanner s(text);
  const double want[4] = {0, 0, picture_width, picture_height};
  for (double w : want) {
    s.skip_separators();
    const auto v = s.take_number();
    if (!v || std::abs(*v - w) > viewbox_slack) return false;
  }
  s.skip_spaces();
  return s.at_end();
}

}  // namespace

std::optional<Rgb> parse_colour(std::string_view text) {
  const std::string t = trim(text);
  auto hex = [](char c) -> int {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
  };
  if (t.empty() || t[0] != '#' || (t.size() != 4 && t.size() != 7)) return std::nullopt;
  int v[6];
  for (std::size_t i = 1; i < t.size(); ++i)
    if ((v[i - 1] = hex(t[i])) < 0) return std::nullopt;
  // A short digit stands for itself doubled, which is a multiplication by 17: "A" is 10 and gives
  // 170, the same as "AA".
  if (t.size() == 4) return Rgb{std::uint8_t(v[0] * 17), std::uint8_t(v[1] * 17), std::uint8_t(v[2] * 17)};
  return Rgb{std::uint8_t(v[0] * 16 + v[1]), std::uint8_t(v[2] * 16 + v[3]), std::uint8_t(v[4] * 16 + v[5])};
}

std::optional<PageSource> read_page_source(const std::string& svg_text, PageReport& report) {
  pugi::xml_document doc;
  const auto parsed = doc.load_buffer(svg_text.data(), svg_text.size());
  if (!parsed) {
    report.error(std::string("not readable XML: ") + parsed.description() + " at byte " + std::to_string(parsed.offset));
    return std::nullopt;
  }
  const auto root = doc.document_element();
  if (local_name(root) != "svg") {
    report.error("the document is not an SVG");
    return std::nullopt;
  }
  PageSource page;
  page.svg = svg_text;
  if (!viewbox_is_picture(root.attribute("viewBox").value()))
    report.error("viewBox must be \"0 0 45.1644 39.8124\" (found \"" + std::string(root.attribute("viewBox").value()) + "\")");
  page.title = trim(root.child("title").text().get());
  if (page.title.empty()) report.error("no <title>");
  const auto regions = find_by_id(root, "regions"), outline = find_by_id(root, "outline"), dots = find_by_id(root, "dots");
  if (!regions) report.error("no group with id \"regions\"");
  if (!outline) report.error("no group with id \"outline\"");
  if (!dots) report.error("no group with id \"dots\"");
  if (regions) read_regions(regions, page, report);
  if (outline) check_outline(outline, page, report);
  if (dots) read_dots(dots, page, report);
  // This looks at the caller's whole report, so an error already in it before the call also yields
  // nothing.
  if (!report.ok()) return std::nullopt;
  return page;
}

}  // namespace pages

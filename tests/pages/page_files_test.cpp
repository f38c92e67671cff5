// The files of a page bundle: the dot file, the region file and the region meshes.
#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "tests/pages/page_fixtures.h"
#include "tools/pages/page_text_files.h"
#include "tools/pages/region_mesh.h"

namespace {

using namespace pages_test;

// The corner order matters: a positive signed_area means a, b, c turn counter-clockwise in page
// coordinates, where y grows upward, and holds only works for triangles in that order.
struct Triangle {
  engine::MeshData::Vec3 a, b, c;
  // Half the cross product of b - a and c - a. For (0,0), (2,0), (0,2) it is 0.5 * (2 * 2 - 0 * 0)
  // = 2; with b and c swapped it is -2.
  double signed_area() const { return 0.5 * ((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)); }
  // The point is inside when it lies on the left of all three edges. A point exactly on an edge
  // gives 0 and counts as inside, so a point on the seam between two triangles is not lost. A
  // clockwise triangle would reject its own interior.
  bool holds(double x, double y) const {
    auto side = [&](const engine::MeshData::Vec3& p, const engine::MeshData::Vec3& q) {
      return (q.x - p.x) * (y - p.y) - (x - p.x) * (q.y - p.y);
    };
    return side(a, b) >= 0 && side(b, c) >= 0 && side(c, a) >= 0;
  }
};

// A mesh vertex in page coordinates (x, y), depth 0.
engine::MeshData::Vec3 page_vertex(const engine::MeshData::Vec3& v) {
  // The page point is narrowed from double to float to fit Vec3, so tests compare the result with
  // a tolerance and not exactly.
  const pages::Point p = pages::page_of_region_vertex(v);
  return {float(p.x), float(p.y), 0.0f};
}

// Resolves each group of three indices into corner positions, keeping their order and so the
// winding. Writing i + 2 < size, and not i < size - 2, avoids unsigned wrap-around on an empty
// mesh; an incomplete last group is left out.
std::vector<Triangle> triangles_of(const engine::MeshData& m) {
  std::vector<Triangle> t;
  for (std::size_t i = 0; i + 2 < m.indices.size(); i += 3)
    t.push_back({page_vertex(m.positions[m.indices[i]]), page_vertex(m.positions[m.indices[i + 1]]),
                 page_vertex(m.positions[m.indices[i + 2]])});
  return t;
}

// The file is a count line followed by one tab-separated record per dot: index, x, y. The index
// starts at 0 while data-dot starts at 1, and y is flipped because SVG measures it downward. Dot 4
// of the ring at (40, 20) becomes index 3 at x = 40.2048, y = 19.9932.
TEST(DotFile, HoldsEveryDotOfTheSourceAtItsPageCoordinates) {
  for (const char* name : {"ring.svg", "shapes.svg"}) {
    // The dots as the SVG states them, read independently of the pipeline.
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_string(fixture_text(name).c_str()));
    // These are the raw cx and cy attributes, with no group transform applied, so the comparison
    // suits only fixtures whose dots are not moved by a transform.
    std::map<int, pages::Point> svg_dots;
    for (const auto& x : doc.select_nodes("//*[@data-dot]"))
      svg_dots[x.node().attribute("data-dot").as_int()] = {x.node().attribute("cx").as_double(),
                                                           x.node().attribute("cy").as_double()};

    const std::string text = text_of(*find_file(fixture_files(name), "line"));
    EXPECT_EQ(text.find('\r'), std::string::npos);
    // lines_of gives the same lines with or without a final line feed, so its presence has to be
    // checked on the text itself.
    ASSERT_EQ(text.back(), '\n');
    const auto lines = lines_of(text);
    ASSERT_EQ(std::stoul(lines[0]), svg_dots.size()) << name;
    // Both counts are asserted before the loop, because a record with no matching source dot would
    // make svg_dots.at throw.
    ASSERT_EQ(lines.size(), svg_dots.size() + 1) << name;
    for (std::size_t i = 1; i < lines.size(); ++i) {
      const auto f = fields_of(lines[i]);
      ASSERT_EQ(f.size(), 3u) << lines[i];
      const int index = std::stoi(f[0]);
      EXPECT_EQ(index, int(i) - 1) << "records in joining order";
      const pages::Point svg = svg_dots.at(index + 1);
      // Coordinates are written with at most five decimals, which can move a value by 0.000005;
      // the tolerance leaves room for that.
      EXPECT_NEAR(std::stod(f[1]), 0.2048 + svg.x, 1e-5) << name << " dot " << index + 1;
      EXPECT_NEAR(std::stod(f[2]), 39.9932 - svg.y, 1e-5) << name << " dot " << index + 1;
    }
  }
}

TEST(DotFile, CoordinatesAreWrittenInTheInvariantNotation) {
  // The cases pin down dropped trailing zeros (40, not 40.00000), rounding at the fifth decimal
  // (0.123456 to 0.12346), and a tiny negative value that rounds to zero and must lose its sign.
  const std::pair<double, const char*> cases[] = {
      {22.787, "22.787"}, {5.2048, "5.2048"}, {40, "40"}, {-0.000001, "0"}, {0.123456, "0.12346"}, {-3.5, "-3.5"}};
  for (const auto& [v, text] : cases) EXPECT_EQ(pages::format_coordinate(v), text) << v;
}

TEST(RegionFile, NamesEveryMeshOfTheBundleAndNothingElse) {
  for (const char* name : {"ring.svg", "shapes.svg"}) {
    const auto& files = fixture_files(name);
    std::set<std::string> meshes;
    for (const auto& f : files)
      if (f.extension == ".mesh") meshes.insert(f.entry);
    const auto lines = lines_of(text_of(*find_file(files, "model")));
    ASSERT_EQ(std::stoul(lines[0]), lines.size() - 1);
    // Comparing whole sets works in both directions: a mesh without a record fails, and so does a
    // record that names no mesh. The same holds for the region numbers against those of the
    // source.
    std::set<std::string> named;
    std::set<int> numbers;
    for (std::size_t i = 1; i < lines.size(); ++i) {
      const auto f = fields_of(lines[i]);
      ASSERT_EQ(f.size(), 2u);
      numbers.insert(std::stoi(f[0]));
      named.insert(f[1]);
    }
    EXPECT_EQ(named, meshes) << name;
    std::set<int> source_numbers;
    for (const auto& r : fixture_page(name).regions) source_numbers.insert(r.number);
    EXPECT_EQ(numbers, source_numbers) << name;
  }
}

// Adding up the triangles finds gaps, which lower the sum, and overlaps, which raise it. The
// expected areas come from geometry: the rounded square is 18 * 18 less its four corners of radius
// 4, 324 - 13.73 = 310.27, and a parabolic lobe is two thirds of base times height, 2 / 3 * 16 * 4
// = 42.67.
TEST(RegionMeshes, CoverTheRegionsArea) {
  struct Case {
    const char* page;
    const char* mesh;
    double area;
  };
  const double pi = 3.14159265358979;
  const Case cases[] = {
      {"ring.svg", "region1", 35 * 30 - 64 * pi},  // the frame less its round hole
      {"ring.svg", "region2", 64 * pi},
      {"shapes.svg", "region1", 48 * pi},                   // ellipse element
      {"shapes.svg", "region2", 324 - 16 * (4 - pi)},       // rounded square of relative arcs
      {"shapes.svg", "region3", 2 * (2.0 / 3 * 16 * 4)},    // two parabolic lobes, Q and T, crossing
      {"shapes.svg", "region4", 38.4},                      // cubic lens, C and S
      {"oval.svg", "region1", 21 * 18.5 * pi / 2},          // the two halves of one ellipse
      {"oval.svg", "region2", 21 * 18.5 * pi / 2},
  };
  for (const auto& c : cases) {
    const auto mesh = mesh_of(*find_file(fixture_files(c.page), c.mesh));
    double area = 0;
    for (const auto& t : triangles_of(mesh)) {
      EXPECT_GT(t.signed_area(), 0) << c.page << " " << c.mesh << ": counter-clockwise in page coordinates";
      area += t.signed_area();
    }
    // The tolerance is a thousandth of the area itself, since curves are cut into straight pieces
    // and the error grows with the shape.
    EXPECT_NEAR(area, c.area, c.area * 1e-3) << c.page << " " << c.mesh;
  }
}

TEST(RegionMeshes, PositionsMapToPageCoordinatesAndUvsInThePicture) {
  for (const auto& f : fixture_files("shapes.svg")) {
    if (f.extension != ".mesh") continue;
    const auto mesh = mesh_of(f);
    EXPECT_TRUE(mesh.colors.empty());
    for (std::size_t i = 0; i < mesh.positions.size(); ++i) {
      EXPECT_EQ(mesh.positions[i].y, 0.0f) << "on the picture plane";
      const auto p = page_vertex(mesh.positions[i]);
      // u and v run from 0 to 1 across a picture 45.1644 wide and 39.8124 high, whose left edge is
      // at page x 0.2048 and bottom edge at y 0.1808. A vertex at page x 22.787 gives (22.787 -
      // 0.2048) / 45.1644 = 0.5.
      EXPECT_NEAR(mesh.uvs[i].u, (p.x - 0.2048) / 45.1644, 1e-5);
      EXPECT_NEAR(mesh.uvs[i].v, (p.y - (39.9932 - 39.8124)) / 39.8124, 1e-5);
    }
  }
}

// The area test cannot tell where a hole lies, so this one probes points. The first is the middle
// of the frame, the next two are 5.5 and 7 units from it, within the hole's radius of 8; (10, 10)
// is 16 units away, on the frame.
TEST(RegionMeshes, HolesStayOpen) {
  const auto frame = triangles_of(mesh_of(*find_file(fixture_files("ring.svg"), "region1")));
  const auto disc = triangles_of(mesh_of(*find_file(fixture_files("ring.svg"), "region2")));
  auto covered = [](const std::vector<Triangle>& ts, pages::Point svg) {
    // The probes are given in SVG units but the triangles are in page coordinates, so the point is
    // converted first.
    const pages::Point p = pages::page_point(svg);
    return std::any_of(ts.begin(), ts.end(), [&](const Triangle& t) { return t.holds(p.x, p.y); });
  };
  for (const pages::Point inside_hole : {pages::Point{22.5, 20}, pages::Point{28, 20}, pages::Point{22.5, 13}}) {
    EXPECT_FALSE(covered(frame, inside_hole)) << inside_hole.x << "," << inside_hole.y;
    EXPECT_TRUE(covered(disc, inside_hole)) << inside_hole.x << "," << inside_hole.y;
  }
  EXPECT_TRUE(covered(frame, {10, 10}));
  EXPECT_FALSE(covered(disc, {10, 10}));
}

TEST(PageFiles, TheSameSourceGivesTheSameBytes) {
  pages::PageReport report;
  // The bundle is built afresh here, while fixture_files returns the cached one; comparing two
  // calls of fixture_files would compare a bundle with itself.
  const auto again = pages::build_page_files(fixture_page("shapes.svg"), report);
  ASSERT_TRUE(again);
  const auto& first = fixture_files("shapes.svg");
  ASSERT_EQ(again->size(), first.size());
  for (std::size_t i = 0; i < first.size(); ++i) {
    EXPECT_EQ((*again)[i].entry, first[i].entry);
    // The contents are compared inside EXPECT_TRUE so that a failure prints the entry name and not
    // the bytes of both files.
    EXPECT_TRUE((*again)[i].content == first[i].content) << first[i].entry;
  }
}

TEST(PageFiles, TheBundleHoldsWhatTheGameLooksUp) {
  std::vector<std::string> entries;
  for (const auto& f : fixture_files("ring.svg")) entries.push_back(f.entry + f.extension);
  // Comparing vectors fixes the order of the files as well as their names and number.
  EXPECT_EQ(entries, (std::vector<std::string>{"crc.txt", "line.txt", "model.txt", "region1.mesh", "region2.mesh",
                                               "s1p2k.tex", "s2p2k.tex", "s3p1k.tex"}));
}

}  // namespace

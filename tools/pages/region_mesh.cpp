#include "tools/pages/region_mesh.h"

#include <GL/glu.h>

#include <deque>
#include <map>

namespace pages {
namespace {

// What the tessellator's callbacks fill in. Vertices are identified by their stable address.
struct Tessellation {
  std::deque<Point> vertices;  // input points first, then points made where edges cross
  std::vector<std::uint32_t> indices;
  std::map<const Point*, std::uint32_t> index_of;
  GLenum error = 0;

  std::uint32_t index(const Point* p) {
    const auto [it, added] = index_of.emplace(p, static_cast<std::uint32_t>(index_of.size()));
    return it->second;
  }
};

// GLU calls these through plain function pointers (GLAPIENTRY is empty on the platforms we build on).
void GLAPIENTRY on_vertex(void* vertex, void* data) {
  auto& t = *static_cast<Tessellation*>(data);
  t.indices.push_back(t.index(static_cast<const Point*>(vertex)));
}
void GLAPIENTRY on_combine(GLdouble coords[3], void*[4], GLfloat[4], void** out, void* data) {
  auto& t = *static_cast<Tessellation*>(data);
  t.vertices.push_back({coords[0], coords[1]});
  *out = &t.vertices.back();
}
void GLAPIENTRY on_edge_flag(GLboolean, void*) {}  // its presence makes GLU emit plain triangles
void GLAPIENTRY on_error(GLenum code, void* data) { static_cast<Tessellation*>(data)->error = code; }

template <typename F>
_GLUfuncptr callback(F f) {
  return reinterpret_cast<_GLUfuncptr>(f);
}

double signed_area(const engine::MeshData& mesh) {
  double area = 0;
  for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
    const Point a = page_of_region_vertex(mesh.positions[mesh.indices[i]]);
    const Point b = page_of_region_vertex(mesh.positions[mesh.indices[i + 1]]);
    const Point c = page_of_region_vertex(mesh.positions[mesh.indices[i + 2]]);
    area += 0.5 * ((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y));
  }
  return area;
}

}  // namespace

engine::MeshData::Vec3 region_vertex(Point svg) {
  const Point p = page_point(svg);
  return {static_cast<float>(-p.x), 0.0f, static_cast<float>(-p.y)};
}

Point page_of_region_vertex(const engine::MeshData::Vec3& v) { return {-double(v.x), -double(v.z)}; }

std::optional<engine::MeshData> triangulate_region(const SvgRegion& region, std::string* error) {
  Tessellation t;
  for (const auto& contour : region.contours)
    for (const auto& p : contour) t.vertices.push_back(p);

  GLUtesselator* tess = gluNewTess();
  gluTessCallback(tess, GLU_TESS_VERTEX_DATA, callback(on_vertex));
  gluTessCallback(tess, GLU_TESS_COMBINE_DATA, callback(on_combine));
  gluTessCallback(tess, GLU_TESS_EDGE_FLAG_DATA, callback(on_edge_flag));
  gluTessCallback(tess, GLU_TESS_ERROR_DATA, callback(on_error));
  gluTessProperty(tess, GLU_TESS_WINDING_RULE, region.even_odd ? GLU_TESS_WINDING_ODD : GLU_TESS_WINDING_NONZERO);
  // Page y runs opposite to SVG y, so looking down -z in SVG terms gives counter-clockwise
  // triangles in page coordinates.
  gluTessNormal(tess, 0, 0, -1);
  gluTessBeginPolygon(tess, &t);
  std::size_t next = 0;
  for (const auto& contour : region.contours) {
    gluTessBeginContour(tess);
    for (std::size_t i = 0; i < contour.size(); ++i, ++next) {
      Point& p = t.vertices[next];
      GLdouble xyz[3] = {p.x, p.y, 0};
      gluTessVertex(tess, xyz, &p);
    }
    gluTessEndContour(tess);
  }
  gluTessEndPolygon(tess);
  gluDeleteTess(tess);

  if (t.error != 0) {
    if (error) *error = std::string("tessellation failed: ") + reinterpret_cast<const char*>(gluErrorString(t.error));
    return std::nullopt;
  }
  engine::MeshData mesh;
  // Only the vertices the triangles use, in order of first use, so the file is compact and stable.
  std::vector<const Point*> used(t.index_of.size());
  for (const auto& [p, i] : t.index_of) used[i] = p;
  for (const Point* p : used) {
    mesh.positions.push_back(region_vertex(*p));
    const Point uv = picture_uv(*p);
    mesh.uvs.push_back({static_cast<float>(uv.x), static_cast<float>(uv.y)});
  }
  mesh.indices = std::move(t.indices);
  if (mesh.indices.empty() || signed_area(mesh) <= 0) {
    if (error) *error = "the region covers no area";
    return std::nullopt;
  }
  return mesh;
}

}  // namespace pages

#pragma once
// A region's polygons triangulated into the game's mesh, texture coordinates the position within
// the picture area, no vertex colours (the game sets them). Triangles turn counter-clockwise in page
// coordinates.
//
// A region object lies under the page object turned (90, 0, 0), and the page itself is turned
// (0, 180, 0): a vertex (-x, 0, -y) lands where a dot at page (x, y) lands, on the picture plane.
#include <optional>
#include <string>

#include "engine/assets/mesh_file.h"
#include "tools/pages/page_source.h"

namespace pages {

// Nothing when the tessellator fails or the region covers no area, with `error` saying why.
std::optional<engine::MeshData> triangulate_region(const SvgRegion& region, std::string* error);

// The mesh vertex of a point of the picture, and the page coordinates of a mesh vertex.
engine::MeshData::Vec3 region_vertex(Point svg);
Point page_of_region_vertex(const engine::MeshData::Vec3& v);

}  // namespace pages

#pragma once
// A region's polygons triangulated into the game's mesh: positions in page coordinates at depth 0,
// texture coordinates the position within the picture area, no vertex colours (the game sets them).
// Triangles turn counter-clockwise in page coordinates.
#include <optional>
#include <string>

#include "engine/assets/mesh_file.h"
#include "tools/pages/page_source.h"

namespace pages {

// Nothing when the tessellator fails or the region covers no area, with `error` saying why.
std::optional<engine::MeshData> triangulate_region(const SvgRegion& region, std::string* error);

// The mesh vertex of a point of the picture: the page coordinates at depth 0.
engine::MeshData::Vec3 region_vertex(Point svg);

}  // namespace pages

#pragma once
// One frame as the graphics back end sees it: every visible vertex already in world space with its
// material colour folded in, and the runs of indices that share a texture and a sampling mode, in
// drawing order, with the mesh each run of vertices came from. The back end needs nothing else
// from the scene.
#include <cstdint>
#include <vector>

#include "engine/math/mat4.h"
#include "engine/math/vec.h"
#include "engine/render/texture.h"

namespace engine {

// How the fragment colour is made from the texture (always times the vertex colour).
enum class SampleMode : std::uint8_t {
  rgba,            // texture colour; a missing texture reads as white
  coverage,        // single-channel texture as alpha
  distance_field,  // single-channel signed distance as alpha, edges crisp at any size
};

struct RenderVertex {
  float x, y, z;
  float u, v;
  std::uint8_t r, g, b, a;
};
static_assert(sizeof(RenderVertex) == 24, "the back end uploads vertices as they are");

struct DrawBatch {
  TexturePtr texture;  // null: white
  SampleMode mode = SampleMode::rgba;
  std::uint32_t first_index = 0;
  std::uint32_t index_count = 0;
};

// The vertices and indices of one drawn mesh inside the frame's arrays, and the batch it is in.
// What changed on screen between two frames is found item by item (see frame_damage.h).
struct DrawnItem {
  static constexpr std::uint32_t none = ~0u;
  std::uint32_t first_vertex = 0, vertex_count = 0;
  std::uint32_t first_index = 0, index_count = 0;
  std::uint32_t batch = 0;
  // The item of the frame this one follows (see RenderFrame::follows) with the very same vertices
  // and triangles, copied from it; none when they were made afresh. Its batch may differ.
  std::uint32_t same_as = none;
};

struct RenderFrame {
  Mat4 view_projection;
  Color clear_color{0, 0, 0, 1};
  std::vector<RenderVertex> vertices;
  std::vector<std::uint32_t> indices;
  std::vector<DrawBatch> batches;
  std::vector<DrawnItem> items;  // in drawing order; each batch holds a run of them
  // Which frame this is, unique among all the draw lists' frames (0: not from a draw list), and the
  // one it was made from, whose items `same_as` names (0: none).
  std::uint64_t id = 0, follows = 0;
};

}  // namespace engine

#pragma once
// A textured quad drawn only over the cells of its texture that hold anything (texel_occupancy.h).
// A line drawing is mostly bare paper, and a frame that recolours what lies under it would
// otherwise sample and blend all of it again. The pieces draw the whole quad's pixels: each lies
// in the quad's plane, its corners' positions and texture coordinates interpolated from the quad's
// corners, and a pixel left out would have blended to the colour already under it. Only the
// rasteriser's rounding, interpolating across other triangles, may differ: a level of a channel,
// in a few pixels.
//
// A mesh is cut only when that holds and it pays:
// - four corners, bottom left, bottom right, top left, top right, as two triangles over them;
//   the positions a parallelogram, one colour, the texture coordinates an upright rectangle
//   inside the texture (left < right, bottom < top: a flipped or turned picture stays whole);
// - a texture whose occupancy is known for its pixels and describes the alpha the mode samples
//   (RGBA drawn as colour, A8 drawn as coverage), for every level its pixels may sample on a
//   screen of known size (every level when seen in perspective), none finer than was uploaded;
// - the pieces leave out a good share of the quad.
// Otherwise, and before the texture is first uploaded, the quad is drawn whole.
#include <cstdint>
#include <vector>

#include "engine/render/camera_view.h"
#include "engine/render/finest_level.h"
#include "engine/render/mesh.h"
#include "engine/render/render_frame.h"

namespace engine {

class SparseQuad {
 public:
  // Cut when the pieces would cover at most this share of the quad: each piece costs the
  // rasteriser a set-up, and an opaque sprite's round corners are not worth it.
  static constexpr float most_drawn_share = 0.75f;

  // What to draw for `mesh` over `texture` (null: nothing sampled) in `mode`, placed by `world`:
  // `mesh` itself, or its pieces over the occupied cells (valid until the next call). No piece at
  // all leaves the quad's corners without triangles: nothing is drawn, and the corners still say
  // where the quad is.
  const Mesh& cut(const Mesh& mesh, const Texture* texture, SampleMode mode, const Mat4& world, const CameraView& camera);

 private:
  // A rectangle of occupied cells: columns [c0, c1), rows [r0, r1).
  struct Piece {
    std::uint32_t c0, c1, r0, r1;
  };
  // Gathers the cells in columns [c0, c1) and rows [r0, r1) filled for any of `levels` into
  // rectangles: the runs of each row, a run joined to the one below when they span the same columns.
  void gather(const TexelOccupancy& occupancy, LevelRange levels, std::uint32_t c0, std::uint32_t c1, std::uint32_t r0,
              std::uint32_t r1);

  Mesh pieces_mesh_;
  std::vector<Piece> pieces_;
  std::vector<std::size_t> open_, still_open_;  // pieces that reached the row before, left to right
};

}  // namespace engine

#pragma once
// The draw list of one frame: every visible renderer, put in drawing order and merged into as few
// draws as possible.
//
// Order: sorting layer ("Cursor" above everything), then render queue, then far to near (depth of
// the mesh's centre along the camera's view direction), then the order they were added in. Items
// that follow each other and share a texture and sampling mode become one draw: their vertices are
// transformed to world space here, with the material colour folded into the vertex colour, so the
// back end draws each run with one call.
//
// A frame given back to finish() is made from the one it holds: an item made from the same mesh
// (same version), seen through the same world matrix with the same material colour as an item of
// that frame, copies its vertices from there instead of transforming them again, and says so (see
// DrawnItem::same_as). Nothing but finish() may change a frame that is given back.
#include <cstdint>
#include <vector>

#include "engine/render/camera_view.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/render_frame.h"
#include "engine/render/sparse_quad.h"

namespace engine {

// The sampling mode a material's shader needs.
SampleMode sample_mode(const Material& material);

class DrawList {
 public:
  // Starts collecting a new frame seen from `camera`.
  void begin(const CameraView& camera);
  // The mesh and material must stay alive until finish().
  void add(const Mesh& mesh, const Material& material, const Mat4& world);
  std::size_t size() const { return items_.size(); }
  // Sorts what was added and fills `frame` (its clear colour is left as it is).
  void finish(RenderFrame& frame);

 private:
  struct Item {
    const Mesh* mesh;
    const Material* material;
    Mat4 world;
    float depth;
    std::uint32_t source;  // the item of the frame before with the same vertices (in made_before_), or none
  };
  // What the vertices of an added item were made from, and where they went in the frame.
  struct Made {
    const Mesh* mesh;
    std::uint64_t mesh_version;
    Mat4 world;
    Color tint;
    Vec3 centre;  // of the mesh's bounds
    std::uint32_t first_vertex = 0;
    std::uint32_t drawn = DrawnItem::none;  // its place among the frame's items
    bool whole = true;  // drawn as the mesh itself, not cut into pieces (see SparseQuad)
  };
  // An item's place in the drawing order, gathered where sorting reaches it at once.
  struct SortKey {
    SortingLayer layer;
    int queue;
    float depth;
    std::uint32_t item;
  };
  static bool drawn_before(const SortKey& x, const SortKey& y);
  // The item of the frame before made from the same as `made`, or none; looked for around the place
  // the last one found puts it (items come in the same order frame after frame).
  std::uint32_t find_made_before(const Made& made);
  void append(const Item& item, Made& made, RenderFrame& frame);

  CameraView camera_;
  SparseQuad sparse_;
  std::vector<Item> items_;
  std::vector<SortKey> order_;
  std::vector<Made> made_, made_before_;  // in the order added
  std::vector<RenderVertex> vertices_before_;
  std::uint64_t made_id_ = 0;       // of the frame finished last
  std::ptrdiff_t found_shift_ = 0;  // the last item found before: its place then minus its place now
};

}  // namespace engine

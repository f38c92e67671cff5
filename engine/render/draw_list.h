#pragma once
// The draw list of one frame: every visible renderer, put in drawing order and merged into as few
// draws as possible.
//
// Order: sorting layer ("Cursor" above everything), then render queue, then far to near (depth of
// the mesh's centre along the camera's view direction), then the order they were added in. Items
// that follow each other and share a texture and sampling mode become one draw: their vertices are
// transformed to world space here, with the material colour folded into the vertex colour, so the
// back end draws each run with one call.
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
  };
  bool drawn_before(std::uint32_t a, std::uint32_t b) const;
  void append(const Item& item, RenderFrame& frame);

  CameraView camera_;
  SparseQuad sparse_;
  std::vector<Item> items_;
  std::vector<std::uint32_t> order_;
};

}  // namespace engine

#pragma once
// Draws a mesh with a material. Meshes and materials are shared until changed through one object,
// which then gets its own copy (own_mesh(), own_material()).
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/scene/component.h"

namespace engine {

class MeshRenderer : public Component {
 public:
  MeshPtr mesh;
  MaterialPtr material;
  bool enabled = true;

  // This object's private mesh, copied from the shared one on first use.
  Mesh& own_mesh();
  Material& own_material();
  bool has_own_mesh() const { return mesh_owned_; }
  bool has_own_material() const { return material_owned_; }
  void set_mesh(MeshPtr m) { mesh = std::move(m); mesh_owned_ = false; }
  void set_material(MaterialPtr m) { material = std::move(m); material_owned_ = false; }
  void set_own_material(MaterialPtr m) { material = std::move(m); material_owned_ = true; }
  void set_enabled(bool e);

 private:
  bool mesh_owned_ = false;
  bool material_owned_ = false;
};

}  // namespace engine

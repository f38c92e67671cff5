#include "engine/render/renderer.h"

#include "engine/render/change_counter.h"

namespace engine {

Mesh& MeshRenderer::own_mesh() {
  if (!mesh_owned_) {
    mesh = mesh ? std::make_shared<Mesh>(*mesh) : std::make_shared<Mesh>();
    mesh_owned_ = true;
  }
  return *mesh;
}

Material& MeshRenderer::own_material() {
  if (!material_owned_) {
    material = material ? std::make_shared<Material>(*material) : std::make_shared<Material>();
    material_owned_ = true;
  }
  return *material;
}

void MeshRenderer::set_enabled(bool e) {
  if (enabled == e) return;
  enabled = e;
  mark_visual_change();
}

}  // namespace engine

/*
 * Builds and changes the parts of scene objects: mesh, material, collider, tint and texture
 * coordinates. The mesh and material builders go through renderer_of and the collider builders
 * through collider_of, which add the component when it is missing, so they can be called in any
 * order. Functions that change a mesh or material in place work on the object's own one, which
 * keeps other users of a shared resource unchanged. The page bundle is the one piece of state kept
 * between calls.
 */
#include "toolkit/builders/builders.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/device.h"
#include "engine/core/random.h"
#include "engine/picking/collider.h"
#include "engine/render/renderer.h"
#include "engine/resources/resources.h"
#include "engine/scene/camera.h"
#include "engine/scene/scene.h"

namespace l {
namespace {

// Only a plain pointer is kept, so whoever sets the bundle must reset this to null before the
// bundle goes away.
const engine::Bundle* current_page_bundle = nullptr;

engine::MeshRenderer& renderer_of(engine::Object& obj) {
  auto* r = obj.get<engine::MeshRenderer>();
  return r ? *r : obj.add<engine::MeshRenderer>();
}

engine::Collider& collider_of(engine::Object& obj) {
  auto* c = obj.get<engine::Collider>();
  return c ? *c : obj.add<engine::Collider>();
}

// Angle between the camera rays through a viewport edge point and the centre, as the tangent.
float half_extent(float z, float vx, float vy) {
  // The camera is found anew on every call; nothing is cached.
  engine::Scene* scene = engine::Scene::active();
  engine::Camera* cam = scene ? scene->main_camera() : nullptr;
  // Without an active scene or a main camera the extent is 0.
  if (!cam) return 0;
  const auto& dev = engine::device();
  // A device height of 0 would divide by zero, so the aspect falls back to 1.
  const float aspect = dev.height > 0 ? float(dev.width) / float(dev.height) : 1.0f;
  const engine::Vec3 a = cam->viewport_ray(vx, vy, aspect).direction, b = cam->viewport_ray(0.5f, 0.5f, aspect).direction;
  const float d = std::sqrt(engine::dot(a, a) * engine::dot(b, b));
  // Rounding can push the cosine just past 1, where acos gives NaN, hence the clamp; rays of
  // almost no length count as angle 0.
  const float angle = d < 1e-15f ? 0.0f : std::acos(std::clamp(engine::dot(a, b) / d, -1.0f, 1.0f));
  // With z = 9.9 and an angle of 30 degrees this is 10 * 0.577, about 5.77.
  return (z + 0.1f) * std::tan(angle);
}

}  // namespace

engine::Object& addObj(engine::Object& parent, std::string name, float x, float y, float z, float rx, float ry, float rz,
                       float sx, float sy, float sz) {
  engine::Object& o = parent.scene().create(std::move(name), &parent);
  o.set_local_position({x, y, z});
  o.set_local_rotation({rx, ry, rz});
  o.set_local_scale({sx, sy, sz});
  return o;
}

engine::MeshPtr CreatePlaneMesh(float x, float y, float z, float dx, float dy) {
  auto m = std::make_shared<engine::Mesh>();
  // Corner order is bottom left, bottom right, top left, top right, and uv_qremap relies on it.
  // For x = 2, y = 4, dx = 1, dy = 0 the plane runs from (0, -2) to (2, 2).
  m->positions = {{dx - x / 2, dy - y / 2, z}, {dx + x / 2, dy - y / 2, z}, {dx - x / 2, dy + y / 2, z}, {dx + x / 2, dy + y / 2, z}};
  m->uvs = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
  // Both triangles wind clockwise with x to the right and y up; swapping two indices would turn
  // one of them over.
  m->indices = {0, 3, 1, 0, 2, 3};
  return m;
}

void setMesh(engine::Object& obj, engine::MeshPtr mesh) { renderer_of(obj).set_mesh(std::move(mesh)); }

void addMesh(engine::Object& obj, std::string_view res) { setMesh(obj, engine::resources().mesh(res)); }

void addColMesh(engine::Object& obj, const engine::MeshPtr& mesh) {
  auto& c = collider_of(obj);
  c.shape = engine::Collider::Shape::mesh;
  c.mesh = mesh;
}

void addCol(engine::Object& obj, std::string_view res) { addColMesh(obj, engine::resources().mesh(res)); }

void addMeshCol(engine::Object& obj, std::string_view res, bool bundle) {
  engine::MeshPtr m;
  if (bundle) {
    // There is no fallback to the built-in resources: without a page bundle m stays null and is
    // passed on to both calls below.
    if (current_page_bundle) m = engine::mesh_from_entry(current_page_bundle->find(res));
  } else {
    m = engine::resources().mesh(res);
  }
  setMesh(obj, m);
  addColMesh(obj, m);
}

void addMat(engine::Object& obj, std::string_view m, bool shared) {
  engine::MaterialPtr mat = engine::resources().material(m);
  auto& r = renderer_of(obj);
  // The copy lets a later chTex change this object alone; a shared or missing material is set as
  // it is.
  if (shared || !mat) r.set_material(mat);
  else r.set_own_material(std::make_shared<engine::Material>(*mat));
}

void addShMat(engine::Object& obj, const engine::MaterialPtr& mat) { renderer_of(obj).set_material(mat); }

void addMatTex(engine::Object& obj, std::string_view m, std::string_view t) {
  addMat(obj, m, false);
  chTex(obj, t);
}

void chTex(engine::Object& obj, const engine::TexturePtr& t) {
  auto& mat = renderer_of(obj).own_material();
  mat.texture = t;
  mat.changed();
}

void chTex(engine::Object& obj, std::string_view t) { chTex(obj, engine::resources().texture(t)); }

void chMeshColor(engine::Object& obj, engine::Color color) {
  auto& mesh = renderer_of(obj).own_mesh();
  // One colour for each vertex, so the count must follow the positions: a plane gets four.
  mesh.colors.assign(mesh.positions.size(), color);
  mesh.changed();
}

engine::Color getMeshColor(engine::Object& obj) {
  auto& mesh = renderer_of(obj).own_mesh();
  // The first vertex speaks for the whole mesh, which holds after chMeshColor; a mesh without
  // colours gives the default colour.
  return mesh.colors.empty() ? engine::Color{} : mesh.colors[0];
}

void uv_qremap(engine::Object& obj, const float* uv) {
  auto& mesh = renderer_of(obj).own_mesh();
  if (mesh.uvs.size() < 4) return;
  const float left = uv[0], bottom = uv[1], right = uv[2], top = uv[3];
  // A NaN or infinite edge leaves the old coordinates in place.
  if (!std::isfinite(left) || !std::isfinite(bottom) || !std::isfinite(right) || !std::isfinite(top)) return;
  mesh.uvs[0] = {left, bottom};
  mesh.uvs[1] = {right, bottom};
  mesh.uvs[2] = {left, top};
  mesh.uvs[3] = {right, top};
  mesh.changed();
}

int rand_del(std::vector<int>& list) {
  const int i = engine::random().range(0, int(list.size()));
  // The value is read before the erase shifts the rest down: taking index 1 of {4, 7, 9} returns 7
  // and leaves {4, 9}.
  const int v = list[std::size_t(i)];
  list.erase(list.begin() + i);
  return v;
}

bool coloreq(std::int32_t a, std::int32_t b) { return a == b; }

float get_x_coord(float z) { return half_extent(z, 0, 0.5f); }
float get_y_coord(float z) { return half_extent(z, 0.5f, 0); }

void set_page_bundle(const engine::Bundle* bundle) { current_page_bundle = bundle; }
const engine::Bundle* page_bundle() { return current_page_bundle; }

}  // namespace l

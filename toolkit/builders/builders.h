#pragma once
// One-call builders for everything the game shows: objects under a parent with a local transform,
// plane meshes, built-in meshes, colliders, materials and own copies, atlas rectangles, tints; and
// the small utilities every screen uses.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/scene/object.h"

namespace engine { class Bundle; }

namespace l {

engine::Object& addObj(engine::Object& parent, std::string name, float x = 0, float y = 0, float z = 0, float rx = 0,
                       float ry = 0, float rz = 0, float sx = 1, float sy = 1, float sz = 1);
engine::MeshPtr CreatePlaneMesh(float x = 1, float y = 1, float z = 0, float dx = 0, float dy = 0);
// Shares the built-in mesh `res`.
void addMesh(engine::Object& obj, std::string_view res);
// A collider shaped like the built-in mesh `res` (no visible mesh).
void addCol(engine::Object& obj, std::string_view res);
// Mesh (shared) and collider from the page bundle (`bundle` true) or the built-in resources.
void addMeshCol(engine::Object& obj, std::string_view res, bool bundle = true);
// A collider shaped like `mesh`.
void addColMesh(engine::Object& obj, const engine::MeshPtr& mesh);
// The object's mesh (shared until changed through the object).
void setMesh(engine::Object& obj, engine::MeshPtr mesh);
void addMat(engine::Object& obj, std::string_view m, bool shared = false);
void addShMat(engine::Object& obj, const engine::MaterialPtr& mat);
void addMatTex(engine::Object& obj, std::string_view m, std::string_view t);
void chTex(engine::Object& obj, std::string_view t);
void chTex(engine::Object& obj, const engine::TexturePtr& t);
void chMeshColor(engine::Object& obj, engine::Color color);
engine::Color getMeshColor(engine::Object& obj);
// Points the four texture coordinates of the object's own plane mesh at an atlas rectangle
// (left, bottom, right, top).
void uv_qremap(engine::Object& obj, const float* uv);
inline void uv_qremap(engine::Object& obj, const std::array<float, 4>& uv) { uv_qremap(obj, uv.data()); }

// Removes a uniformly chosen element from a non-empty list and returns it.
int rand_del(std::vector<int>& list);
bool coloreq(std::int32_t a, std::int32_t b);
// Half-width and half-height of the camera's view at distance z + 0.1 from it.
float get_x_coord(float z);
float get_y_coord(float z);

// The bundle that addMeshCol reads from (the page loader's), or null.
void set_page_bundle(const engine::Bundle* bundle);
const engine::Bundle* page_bundle();

}  // namespace l

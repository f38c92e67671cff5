#pragma once
// Small scenes for the renderer's tests: planes, materials and textures made in code, seen from the
// game's camera (at z = -100.1 looking along +z, 60 degrees of vertical view).
#include <memory>
#include <string>
#include <vector>

#include "engine/render/camera_view.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace render_test {

constexpr engine::Vec3 camera_position{0, 0, -100.1f};
constexpr float camera_fov = 60;

inline engine::CameraView game_camera(float aspect) {
  return engine::CameraView::perspective(camera_position, {0, 0, 0}, camera_fov, aspect, 0.05f, 1000.0f);
}

// A plane of the given size centred on (cx, cy) at depth z, vertices bottom left, bottom right,
// top left, top right, triangles 0 3 1 and 0 2 3.
inline engine::MeshPtr plane(float width, float height, float z = 0, float cx = 0, float cy = 0) {
  auto m = std::make_shared<engine::Mesh>();
  const float l = cx - width / 2, r = cx + width / 2, b = cy - height / 2, t = cy + height / 2;
  m->positions = {{l, b, z}, {r, b, z}, {l, t, z}, {r, t, z}};
  m->uvs = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
  m->indices = {0, 3, 1, 0, 2, 3};
  return m;
}

inline engine::MaterialPtr material(engine::Color color, engine::TexturePtr texture = nullptr, int queue = 3000,
                                    engine::SortingLayer layer = engine::SortingLayer::normal) {
  auto m = std::make_shared<engine::Material>();
  m->name = "test";
  m->color = color;
  m->texture = std::move(texture);
  m->queue = queue;
  m->layer = layer;
  m->shader = engine::ShaderKind::textured;
  return m;
}

inline engine::TexturePtr texture_rgba(std::uint32_t width, std::uint32_t height, std::vector<std::uint8_t> pixels) {
  auto t = std::make_shared<engine::Texture>();
  t->name = "test";
  t->data.width = width;
  t->data.height = height;
  t->data.format = engine::PixelFormat::rgba8;
  t->data.pixels = std::move(pixels);
  return t;
}

}  // namespace render_test

#pragma once
// A busy screen for the renderer's benchmarks: 2,000 sprites from one atlas and 200 short texts,
// spread over the view at many depths, seen by the game's camera.
#include <memory>
#include <string>

#include "engine/core/random.h"
#include "engine/render/font.h"
#include "engine/render/renderer.h"
#include "engine/render/text.h"
#include "engine/resources/resources.h"
#include "engine/scene/camera.h"
#include "engine/scene/scene.h"

namespace render_bench {

constexpr int sprite_count = 2000;
constexpr int text_count = 200;
constexpr const char* font_path = "/usr/share/fonts/truetype/andika/Andika-Regular.ttf";

inline engine::MeshPtr unit_plane() {
  auto m = std::make_shared<engine::Mesh>();
  m->positions = {{-0.5f, -0.5f, 0}, {0.5f, -0.5f, 0}, {-0.5f, 0.5f, 0}, {0.5f, 0.5f, 0}};
  m->uvs = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
  m->colors.assign(4, {1, 1, 1, 1});
  m->indices = {0, 3, 1, 0, 2, 3};
  return m;
}

// Texts in their own, higher render queue (as the menus draw them), or mixed in depth among the
// sprites (the worst case for batching: every text breaks the sprites' run).
struct BusyScene {
  explicit BusyScene(bool texts_among_sprites) {
    engine::Random random;
    random.seed(1);
    engine::Object& camera = scene.create("camera");
    camera.set_local_position({0, 0, -100.1f});
    camera.add<engine::Camera>();

    auto atlas = std::make_shared<engine::Texture>();
    atlas->data.width = atlas->data.height = 64;
    atlas->data.pixels.assign(64 * 64 * 4, 255);
    auto plane = unit_plane();
    engine::MaterialPtr materials[4];
    for (auto& m : materials) {
      m = std::make_shared<engine::Material>();
      m->texture = atlas;
      m->color = {random.value(), random.value(), random.value(), 1};
    }
    for (int i = 0; i < sprite_count; ++i) {
      engine::Object& o = scene.create("sprite" + std::to_string(i));
      o.set_local_position({random.range(-40.0f, 40.0f), random.range(-22.0f, 22.0f), random.range(-90.0f, -60.0f)});
      o.set_local_scale({2, 2, 1});
      auto& r = o.add<engine::MeshRenderer>();
      r.set_mesh(plane);
      r.set_material(materials[i % 4]);
    }

    font = engine::Font::load(engine::read_whole_file(font_path).value_or(std::vector<std::uint8_t>{}), "andika");
    if (!font) return;
    auto text_material = font->make_material("text");
    if (!texts_among_sprites) text_material->queue += 7;
    engine::TextStyle style;
    style.size = 0.3f;
    for (int i = 0; i < text_count; ++i) {
      engine::Object& o = scene.create("text" + std::to_string(i));
      o.set_local_position({random.range(-40.0f, 40.0f), random.range(-22.0f, 22.0f), random.range(-90.0f, -60.0f)});
      engine::Text::add_to(o, font, text_material, "Seite " + std::to_string(i + 1) + " ×÷", style);
    }
  }
  engine::Scene scene;
  engine::FontPtr font;
};

}  // namespace render_bench

#pragma once
// A small world for the menu widgets: the game's camera, "app/menu", menu materials and fonts in
// the resource cache, a built-in material for the backdrop and one texture, and frames of 1/16 s
// (exact in binary, so half a second is exactly eight frames).
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "engine/assets/texture_file.h"
#include "engine/bundles/bundle.h"
#include "engine/core/device.h"
#include "engine/input/input.h"
#include "engine/render/renderer.h"
#include "engine/render/text.h"
#include "engine/resources/resources.h"
#include "engine/scene/camera.h"
#include "engine/scene/scene.h"
#include "lifecycle/app.h"
#include "shared_state/glg.h"
#include "tools/bundle/bundle_writer.h"

namespace widgets_test {

constexpr float dt = 1.0f / 16;
constexpr int half_second = 8;  // frames
constexpr int base_queue = 3000;

inline engine::MaterialPtr material(const char* name, int queue, engine::ShaderKind shader = engine::ShaderKind::textured) {
  auto m = std::make_shared<engine::Material>();
  m->name = name;
  m->queue = queue;
  m->shader = shader;
  return m;
}

// The game's typeface, read once from the Debian font package (null when it is missing).
inline engine::FontPtr andika() {
  static engine::FontPtr font = [] {
    std::ifstream in("/usr/share/fonts/truetype/andika/Andika-Regular.ttf", std::ios::binary);
    return engine::Font::load({std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()}, "andika");
  }();
  return font;
}

class Widgets : public ::testing::Test {
 protected:
  void SetUp() override {
    glg::reset();
    engine::device().width = 1280;
    engine::device().height = 720;
    engine::Object& cam = scene.create("camera");
    cam.set_local_position({0, 0, -100.1f});
    cam.add<engine::Camera>();
    app_object = &scene.create("app");
    menu = &scene.create("menu", app_object);

    app::mat_menu = material("mat/menu", base_queue + 3);
    app::mat_menu2 = material("mat/menu", base_queue + 4);
    app::mat_menu3 = material("mat/menu", base_queue + 5);
    app::mat_menu4 = material("mat/menu", base_queue + 6);
    app::fnt_menu = {andika(), material("fonts/Arial", base_queue + 7, engine::ShaderKind::distance_field)};
    app::fnt_menu2 = {andika(), material("fonts/Arial", base_queue + 8, engine::ShaderKind::distance_field)};

    engine::TextureData t;
    t.width = t.height = 1;
    t.pixels = {10, 20, 30, 255};
    auto bytes = engine::encode_bundle({
        {"mat/menu", engine::EntryKind::material, text("shader textured\nqueue 3000\n")},
        {"mat/menu-bg", engine::EntryKind::material, text("shader vertex_color\nqueue 2990\n")},
        {"menu.pak/modes", engine::EntryKind::texture, engine::encode_texture(t)},
    });
    ASSERT_TRUE(bytes);
    auto b = engine::Bundle::parse(std::move(*bytes));
    ASSERT_TRUE(b);
    engine::resources().set_builtin(std::move(*b));
  }
  void TearDown() override {
    engine::resources().clear();
    glg::reset();
  }

  static std::vector<std::uint8_t> text(const std::string& s) { return {s.begin(), s.end()}; }

  // A menu root as l::create_menu makes it, without a menu behaviour.
  engine::Object& root() {
    if (!root_) {
      root_ = &scene.create("Test", menu);
      root_->set_local_position({0, 0, -81.5f});
      root_->set_local_rotation({0, 180, 0});
    }
    return *root_;
  }

  void frames(int n) {
    for (int i = 0; i < n; ++i) scene.frame(dt, input);
  }

  static float vertex_alpha(const engine::Object& o) {
    const auto* r = o.get<engine::MeshRenderer>();
    return r && r->mesh && !r->mesh->colors.empty() ? r->mesh->colors[0].a : -1;
  }
  static float text_alpha(const engine::Object& o) {
    const auto* t = o.get<engine::Text>();
    return t ? t->color().a : -1;
  }

  engine::Scene scene;
  engine::Input input;
  engine::Object* app_object = nullptr;
  engine::Object* menu = nullptr;

 private:
  engine::Object* root_ = nullptr;
};

}  // namespace widgets_test

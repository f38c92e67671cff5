#include "lifecycle/app.h"

#include "engine/core/log.h"
#include "engine/picking/collider.h"
#include "engine/render/renderer.h"
#include "engine/resources/resources.h"
#include "engine/scene/object.h"
#include "puzzle/page_loader.h"
#include "puzzle/picture_keeper.h"
#include "play_ui/create_buttons.h"
#include "play_ui/create_colors.h"
#include "play_ui/create_cursor.h"
#include "play_ui/page_reload.h"
#include "lifecycle/assets_loader.h"
#include "toolkit/builders/builders.h"

namespace {

// An own copy of a built-in material with another texture and a later render queue.
engine::MaterialPtr menu_material(const engine::TexturePtr& texture, int queue_offset, const char* base = "mat/menu") {
  engine::MaterialPtr shared = engine::resources().material(base);
  auto m = shared ? std::make_shared<engine::Material>(*shared) : std::make_shared<engine::Material>();
  m->texture = texture;
  m->queue += queue_offset;
  m->name = base;
  return m;
}

// The game's one typeface, as a built-in resource.
constexpr const char* font_path = "fonts/Arial";
constexpr engine::Color black{0, 0, 0, 1}, white{1, 1, 1, 1};
// Render queues of the fonts above the base font's: dot labels, menu texts, menu texts on top.
constexpr int game_font_queue = 2, menu_font_queue = 7, menu_top_font_queue = 8;

// The built-in font's glyphs, the same at every rebuild; null (logged) when the resource is missing
// or not a font.
engine::FontPtr builtin_glyphs() {
  engine::FontPtr font = engine::resources().font(font_path);
  if (!font) engine::log_line(std::string("no built-in font ") + font_path + ": texts are not shown");
  return font;
}

// The same glyphs with an own copy of the material, in another colour and a later render queue.
CachedFont font_copy(const CachedFont& base, engine::Color color, int queue_offset) {
  auto m = std::make_shared<engine::Material>(*base.material);
  m->color = color;
  m->queue += queue_offset;
  return {base.glyphs, m};
}

// Sizes of the dot planes and of the ordinary dots' smaller collider.
constexpr float dot_w = 0.816f, dot_h = 0.73304f, dot_math_w = 1.5170746f, dot_dy = 0.015f;

// The play screen's depths: the background, the plane of the line pictures, the page.
constexpr float background_distance = 50;
constexpr float picture_w = 45.1644f, picture_h = 39.8124f, picture_z = -51.587f;
constexpr engine::Vec3 level_position{-22.787f, -20.087f, -51.121f};
constexpr int raycast_layer = 8;

// The background is fitted in the coordinates of a 2048 x 2048 layout whose upper 2048 x 1152 is the
// picture. The game's file holds only that picture (nothing below it is ever shown), so the fitted
// rectangle is then taken into the file's own coordinates.
constexpr float bg_side = 2048, bg_picture_h = 1152, bg_picture_bottom = 0.4375f, wide_ratio = 16.0f / 9.0f;

void layout_to_picture_file(float uv[4]) {
  for (int v : {1, 3}) uv[v] = (uv[v] - bg_picture_bottom) / (1 - bg_picture_bottom);
}

}  // namespace

void app::background_uv(float x, float y, float out[4]) {
  const float r = x / y;
  if (r <= wide_ratio) {
    const float c = (bg_side - bg_picture_h * r) / 2;
    out[0] = c / bg_side;
    out[1] = bg_picture_bottom;
    out[2] = (bg_side - c) / bg_side;
    out[3] = 1;
  } else {
    out[0] = 0;
    out[1] = bg_picture_bottom;
    out[2] = 1;
    out[3] = (bg_side * y / x - bg_picture_h + bg_side) / bg_side;
  }
}

void app::load_cache() {
  auto& res = engine::resources();
  // The play-mode and dot-style pictures lie on buttons of mat_menu4.
  mat_modes = menu_material(res.texture("menu.pak/modes"), 7);
  mat_settings = menu_material(res.texture("menu.pak/settingsb"), 5);
  mat_math = menu_material(res.texture("menu.pak/mathb"), 5);
  mat_pages = menu_material(res.texture("menu.pak/pagesb"), 7);
  mesh_dot = l::CreatePlaneMesh(dot_w, dot_h, 0, 0, dot_dy);
  mesh_dotmath = l::CreatePlaneMesh(dot_math_w, dot_h, 0, 0, dot_dy);
  tex_level_void = res.texture("interface.pak/void");
  tex = res.texture("menu.pak/menub");
  mat_menu = menu_material(tex, 3);
  mat_menu2 = menu_material(tex, 4);
  mat_menu3 = menu_material(tex, 5);
  mat_menu4 = menu_material(tex, 6);
  mat_ad = menu_material(res.texture(small ? "menu.pak/ad_small" : "menu.pak/ad_big"), 7);
  engine::TexturePtr buttons = res.texture("interface.pak/buttonsb");
  mat_but = menu_material(buttons, 0);
  mat_dots = menu_material(buttons, 1);
  snd_banka = engine::SoundOnDemand("sound.pak/banka");
  snd_button = engine::SoundOnDemand("sound.pak/button");
  snd_dot1 = engine::SoundOnDemand("sound.pak/dot1");
  snd_dot2 = engine::SoundOnDemand("sound.pak/dot2");
  snd_dot3 = engine::SoundOnDemand("sound.pak/dot3");
  snd_dot4 = engine::SoundOnDemand("sound.pak/dot4");
  snd_finish = engine::SoundOnDemand("sound.pak/finish");
  snd_scena = engine::SoundOnDemand("sound.pak/scena");
  fnt_def.glyphs = builtin_glyphs();
  fnt_def.material = fnt_def.glyphs ? fnt_def.glyphs->make_material(font_path) : std::make_shared<engine::Material>();
  fnt_def.material->color = black;
  fnt_game = font_copy(fnt_def, white, game_font_queue);
  fnt_menu = font_copy(fnt_def, white, menu_font_queue);
  fnt_menu2 = font_copy(fnt_def, white, menu_top_font_queue);
  // The pictures and font have been checked and taken (the sounds are decoded when first played): their file bytes go from memory
  // before the first picture adds the GPU's copies.
  res.let_go_of_read_bytes();
}

void app::fit_to_screen() {
  engine::Object* fon = object().find_child("fon");
  const float x = l::get_x_coord(background_distance), y = l::get_y_coord(background_distance);
  // A window of no size keeps the last fit: nothing is divided by zero.
  if (!fon || !(x > 0 && y > 0)) return;
  engine::MeshPtr plane = l::CreatePlaneMesh(2 * x, 2 * y, -background_distance);
  l::setMesh(*fon, plane);
  // Without a collider shape of its own the background catches the pointer with its picture.
  if (auto* c = fon->get<engine::Collider>(); c && !c->mesh) l::addColMesh(*fon, plane);
  float uv[4];
  background_uv(x, y, uv);
  layout_to_picture_file(uv);
  l::uv_qremap(*fon, uv);
}

void app::create_game() {
  load_cache();
  engine::Object& root = object();

  l::addObj(root, "cursor").add<CreateCursor>();
  l::addObj(root, "buttons").add<CreateButtons>();
  CreateColors& colors = l::addObj(root, "colors-left").add<CreateColors>();
  colors.colors_right = l::addObj(root, "colors-right").handle();

  engine::Object& level = l::addObj(root, "level", level_position.x, level_position.y, level_position.z, 0, 180, 0);
  PageLoader& loader = level.add<PageLoader>();
  level.add<PictureKeeper>();
  page = loader.handle<PageLoader>();
  play_ui::page_reload() = [] {
    if (PageLoader* p = page.get()) p->load(-1);
  };

  engine::Object& fon = l::addObj(root, "fon");
  l::addCol(fon, "fon");
  fon.layer = raycast_layer;
  fon.is_static = true;
  if (AssetsLoader* loader = res.get()) l::addShMat(fon, loader->mat_fon);
  fit_to_screen();

  engine::Object& bg = l::addObj(root, "bg-level");
  bg.is_static = true;
  l::setMesh(bg, l::CreatePlaneMesh(picture_w, picture_h, picture_z));
  l::addMatTex(bg, "mat/level-bg", "interface.pak/void");
  l::chTex(bg, "interface.pak/void");

  loader.load(-1);
}

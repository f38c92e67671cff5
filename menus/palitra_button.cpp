/*
 * Reads a swatch's colour by casting a ray from the camera through the cursor and sampling the
 * panel's picture where it hits. Hovering keeps the result in color_hover and tints the preview
 * circle with it. A release takes the colour back from that circle, compares it with the brush
 * circle and hands it on to the selected pot. start() has to run first, since it fetches the menu
 * that closing() looks at.
 */
#include "menus/palitra_button.h"

#include "engine/core/device.h"
#include "engine/picking/raycast.h"
#include "engine/render/renderer.h"
#include "engine/scene/camera.h"
#include "engine/scene/scene.h"
#include "menus/pot_colours.h"
#include "menus/swatch_sampling.h"
#include "shared_state/app_cache.h"
#include "shared_state/glg.h"
#include "toolkit/atlas/atlas_digit.h"
#include "toolkit/builders/builders.h"
#include "toolkit/builders/sound.h"
#include "toolkit/widgets/menu_builders.h"
#include "toolkit/widgets/menu_widget_behaviours.h"

namespace {

constexpr AtlasRect whole_picture{0, 0, 1, 1};
// Below this summed squared difference two colours count as the same.
constexpr float same_colour = 9.9999994e-11f;

// Alpha counts like the other channels. One channel off by 0.001 gives 0.000001, already far above
// same_colour.
float distance2(const engine::Color& a, const engine::Color& b) {
  const float r = a.r - b.r, g = a.g - b.g, bl = a.b - b.b, al = a.a - b.a;
  return r * r + g * g + bl * bl + al * al;
}

}  // namespace

void PalitraButton::start() {
  if (const auto* text = object().get<DefaultMenuText>()) menu = text->menu;
  // Starts from the preview's own colour, so a first hover that reads nothing leaves the circle as
  // it was.
  if (engine::Object* preview = hov.get()) color_hover = l::getMeshColor(*preview);
}

bool PalitraButton::closing() const {
  const DefaultMenu* frame = menu.get();
  return frame && frame->delete_;
}

bool PalitraButton::read_colour(engine::Color& out) const {
  engine::Scene& scene = object().scene();
  const engine::Camera* camera = scene.main_camera();
  const engine::Device& d = engine::device();
  if (!camera || d.width <= 0 || d.height <= 0) return false;
  const engine::Ray ray = camera->screen_ray(glg::cursor_x(-1), glg::cursor_y(-1), float(d.width), float(d.height));
  const auto hit = engine::raycast(scene, ray);
  // Only this panel's own picture tells its colours, and only within the ray's reach.
  if (!hit || hit->object != &object() || hit->distance > ray_length) return false;
  const auto* renderer = object().get<engine::MeshRenderer>();
  engine::Texture* picture = renderer && renderer->material ? renderer->material->texture.get() : nullptr;
  if (!picture || !picture->load_pixels()) return false;
  const auto colour = analog ? menus::swatch_blend(picture->data, hit->uv, whole_picture)
                             : menus::swatch_texel(picture->data, hit->uv, a_digit::digit);
  // On failure `out` stays untouched, which lets OnOver ignore the result and show the last colour
  // read.
  if (!colour) return false;
  out = *colour;
  return true;
}

void PalitraButton::OnOver() {
  if (closing()) return;
  read_colour(color_hover);
  if (engine::Object* preview = hov.get()) l::chMeshColor(*preview, color_hover);
}

void PalitraButton::OnUp() {
  if (closing()) return;
  engine::Object* preview = hov.get();
  engine::Object* current = con.get();
  if (preview && current) {
    const engine::Color chosen = l::getMeshColor(*preview);
    // The preview is the only source of the choice: without it, or without the brush circle,
    // nothing is stored but the picker still closes.
    if (distance2(chosen, l::getMeshColor(*current)) >= same_colour) menus::choose_custom_colour(chosen);
  }
  glg::delete_menu = true;
  l::menu_bg_off();
  l::play(app_cache::snd_button, 1);
}

#include "lifecycle/debug_overlay.h"

#include <memory>

#include "engine/core/device.h"
#include "engine/core/log.h"
#include "engine/render/text.h"
#include "engine/scene/scene.h"
#include "shared_state/app_cache.h"
#include "toolkit/builders/builders.h"

namespace {

// The overlay's plane stands this far from the camera, nearer than anything else on screen, and
// is drawn after everything else.
constexpr float plane_distance = 10, plane_z = -90;
constexpr int drawn_last = 1000;
// The text: its colour, its line height in screen pixels and its margin from the screen's corner.
constexpr engine::Color text_grey{0.5f, 0.5f, 0.5f, 1};
constexpr float line_pixels = 35, margin_pixels = 8;
// The type name of the game's own log lines.
constexpr const char* message_type = "Log";

}  // namespace

void KDebug::start() {
  // seen_ starts at 0: the lines of the start-up, still kept, show too.
  engine::Object& text = object().scene().create("debug-text", &object());
  const CachedFont& font = app_cache::fnt_menu2;
  if (!font.glyphs) return;
  auto material = std::make_shared<engine::Material>(*font.material);
  material->queue += drawn_last;
  engine::TextStyle style;
  style.anchor = engine::TextAnchor::upper_left;
  style.alignment = engine::TextAlignment::left;
  style.color = text_grey;
  engine::Text::add_to(text, font.glyphs, material, "", style);
  text_ = text.handle();
  object().set_local_position({0, 0, plane_z});
  place();
}

void KDebug::place() {
  engine::Object* text = text_.get();
  const engine::Device& d = engine::device();
  if (!text || d.height <= 0) return;
  const float half_w = l::get_x_coord(plane_distance), half_h = l::get_y_coord(plane_distance);
  const float per_pixel = 2 * half_h / float(d.height);
  // The screen's left edge is at -half_w.
  text->set_local_position({margin_pixels * per_pixel - half_w, half_h - margin_pixels * per_pixel, 0});
  engine::Text* t = text->get<engine::Text>();
  if (!t) return;
  engine::TextStyle style = t->style();
  style.size = line_pixels * per_pixel / engine::text_line_height;
  if (style.size != t->style().size) t->set_style(style);
}

void KDebug::update() {
  place();
  const auto fresh = engine::log_lines_since(seen_);
  if (fresh.empty()) return;
  for (const std::string& line : fresh) log_.add(message_type, line);
  if (engine::Object* text = text_.get())
    if (engine::Text* t = text->get<engine::Text>()) t->set_value(log_.text());
}

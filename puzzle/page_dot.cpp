/*
 * Runs one dot of the page from its label and picture to its fade and removal. Pointer and cursor
 * messages bound in awake() end in OnOver(), which either joins the dot or counts an error;
 * update() then plays the flashes, the fade and the swelling frame by frame. Dots learn of each
 * other only through shared state: the joined-dot counter in the profile, gl::error_count and
 * gl::last_dot_selected. The creator must set dot_num, text and the answer flags before start()
 * reads them.
 */
#include "puzzle/page_dot.h"

#include <algorithm>
#include <cmath>

#include "engine/core/device.h"
#include "engine/core/time.h"
#include "engine/core/tween.h"
#include "engine/picking/collider.h"
#include "engine/render/renderer.h"
#include "engine/scene/camera.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "puzzle/dot_label.h"
#include "puzzle/lib.h"
#include "puzzle/page_effects.h"
#include "puzzle/play_mode.h"
#include "shared_state/app_cache.h"
#include "shared_state/appg_state.h"
#include "shared_state/cursor_wobble.h"
#include "shared_state/gl.h"
#include "switches/setgg.h"
#include "storage/config.h"
#include "toolkit/atlas/atlas_buttons.h"
#include "toolkit/builders/cursor_messages.h"
#include "toolkit/builders/sound.h"

namespace {

using puzzle::PlayMode;

// The label: a child just above the dot's face, small enough for two digits or a short sum.
constexpr float label_lift = 0.02f;
constexpr float label_scale = 0.080000006f;
constexpr engine::Color label_colour{0.1647f, 0.1647f, 0.1647f, 1};
// On small screens the label grows so that it reads as it does on a dot drawn this many pixels in
// radius, but no more than this much, so that two digits stay on the dot.
constexpr float label_full_size_radius = 18;
constexpr float label_most_growth = 1.45f;

constexpr float compact_growth = 1.12f;    // dots are larger in the compact layout
constexpr float flash_seconds = 0.3f;      // red in, red out, green in, fade out: each this long
constexpr float fade_scale_base = 3.3f;    // a joined dot's scale while it fades
constexpr int hover_frames = 2;            // hovering lasts this long after the last report
constexpr int errors_before_hint = 3;
constexpr float dot_volume = 0.6f;
constexpr int random_dot_colour = 4;
constexpr int shape_heart = 0, shape_star = 1, shape_dot = 2;
constexpr engine::Color white{1, 1, 1, 1};

Config& cfg() { return *appg_state::cfg; }

bool pointer_input() { return glg::input == glg::Input::Mouse || glg::input == glg::Input::Touch; }

// The four colour variants of each shape, plain and wide.
struct ShapeSprites {
  const AtlasRect* plain[4];
  const AtlasRect* wide[4];
};
const ShapeSprites heart{{&a_buttons::heart1, &a_buttons::heart2, &a_buttons::heart3, &a_buttons::heart4},
                         {&a_buttons::heart1math, &a_buttons::heart2math, &a_buttons::heart3math, &a_buttons::heart4math}};
const ShapeSprites star{{&a_buttons::star1, &a_buttons::star2, &a_buttons::star3, &a_buttons::star4},
                        {&a_buttons::star1math, &a_buttons::star2math, &a_buttons::star3math, &a_buttons::star4math}};
const ShapeSprites circle{{&a_buttons::dot1, &a_buttons::dot2, &a_buttons::dot3, &a_buttons::dot4},
                          {&a_buttons::dot1math, &a_buttons::dot2math, &a_buttons::dot3math, &a_buttons::dot4math}};
const ShapeSprites hexagon{{&a_buttons::hexagon1, &a_buttons::hexagon2, &a_buttons::hexagon3, &a_buttons::hexagon4},
                           {&a_buttons::hexagon1math, &a_buttons::hexagon2math, &a_buttons::hexagon3math,
                            &a_buttons::hexagon4math}};

const ShapeSprites& sprites_of(int shape) {
  switch (shape) {
    case shape_heart: return heart;
    case shape_star: return star;
    case shape_dot: return circle;
    default: return hexagon;
  }
}

}  // namespace

// `num` counts from 1, so callers add 1 to a colour index. A number outside 1 to 4 gives the first
// circle whatever shape is chosen.
const AtlasRect& PageDot::get_dot(int num, bool wide) {
  if (num < 1 || num > 4) return a_buttons::dot1;
  const ShapeSprites& s = sprites_of(appg_state::cfg ? cfg().dot_shape() : shape_dot);
  return *(wide ? s.wide : s.plain)[num - 1];
}

// The next dot is found by a window, since thinned pages skip numbers. With a thinning of 3 and
// dot 4 joined, 5 to 7 qualify, and on a page showing 1, 4, 7 that means dot 7. The answer dots of
// a sum share its number and all qualify together, so callers test `correct` as well.
bool PageDot::next_dot() const {
  const int d = cfg().get_dot();
  return dot_num > d && dot_num <= d + puzzle::thinning(cfg().difficulty());
}

// Pointer messages count only while the mouse or touch is the current input; the cursor's own
// messages are taken under any input.
void PageDot::awake() {
  answer(engine::msg_pointer_over, [this] {
    if (pointer_input()) pointer_over();
  });
  answer(engine::msg_pointer_down, [this] {
    if (pointer_input()) OnDown();
  });
  answer(msg_cursor_over, [this] { OnOver(); });
  answer(msg_cursor_down, [this] { OnDown(); });
}

void PageDot::pointer_over() {
  // Passing over a dot is an attempt to join it (the mouse with or without its button, a finger
  // while it is down); the answers of the sums are pressed instead.
  if (cfg().mode() != PlayMode::arithmetic) OnOver(true);
  else if (math) OnOver(false);
}

// Outside the arithmetic mode a press does nothing, because passing over the dot has already made
// the attempt.
void PageDot::OnDown() {
  if (delete_) return;
  if (cfg().mode() == PlayMode::arithmetic && math) OnOver(true);
}

void PageDot::OnOver(bool click) {
  const bool arithmetic = cfg().mode() == PlayMode::arithmetic;
  // With a controller, moving onto a dot is enough to try it, except among answers, which need a
  // press. A dot already fading takes no more attempts.
  if (glg::input == glg::Input::Controller && !arithmetic) click = true;
  if (delete_) click = false;
  is_hover = true;
  if (scale() < big) set_scale(scale() + engine::time().delta_time * scale_speed);
  // Remembering the last dot tried makes resting on it one attempt; otherwise a wrong dot would
  // add an error on every report.
  if (click && gl::last_dot_selected != object().id()) {
    gl::last_dot_selected = object().id();
    if ((!arithmetic || (math && correct)) && next_dot()) {
      join();
    } else {
      l::play(app_cache::snd_scena, 1);
      ++gl::error_count;
      red = true;
    }
  }
  ower = 1;
}

// The counter is stored first because dots_complete() reads it below. Once it has moved,
// next_dot() is false for this dot, so the finishing steps run once for the last dot.
void PageDot::join() {
  cfg().set_dot(dot_num);
  lib::level_bg(dot_num, false);
  effectf();
  if (setgg::CURSOR()) CursorWobble::make_animate();
  delete_ = true;
  gl::error_count = 0;
  l::play(glg::get_sound(), dot_volume);
  if (lib::dots_complete()) {
    l::play(app_cache::snd_finish, 1);
    gl::dots_effect_start = true;
    ++gl::colored_pages_number;
    cfg().rate_inc();
  }
}

// The burst is placed in the parent's space, where the dot's local position is measured. The
// random colour setting is passed on as -1.
void PageDot::effectf() {
  engine::Object* level = object().parent();
  if (!level) return;
  const int colour = cfg().dot_color();
  puzzle::dot_burst(*level, object().local_position(), colour == random_dot_colour ? -1 : colour);
}

void PageDot::start() {
  engine::Object& label = l::addObj(object(), "text", 0, label_lift, 0, 0, 0, 0, label_scale, label_scale, label_scale);
  engine::TextStyle style;
  style.anchor = engine::TextAnchor::middle_center;
  style.color = label_colour;
  puzzle::add_label_text(label, text, style);
  textObject = label.handle();

  // Both limits grow together, so the dot still swells in the same proportion.
  if (cfg().small()) {
    big *= compact_growth;
    small *= compact_growth;
  }
  l::addShMat(object(), app_cache::mat_dots);
  int c = cfg().dot_color();
  if (c == random_dot_colour) c = gl::GET_DOTS_COLOR(1);
  // Only the example dot of a sum gets the wide picture; its answers are short enough for the
  // plain one.
  const bool wide = cfg().mode() == PlayMode::arithmetic && !math;
  l::uv_qremap(object(), get_dot(c + 1, wide));
  l::chMeshColor(object(), white);
  // These dots start hidden, and update() shows each when its turn comes.
  if (cfg().small_kids() == 1 || cfg().mode() == PlayMode::arithmetic) show(false);
}

// The collider is switched with the picture and the label, so a hidden dot cannot be hit.
void PageDot::show(bool shown) {
  if (auto* r = object().get<engine::MeshRenderer>()) r->set_enabled(shown);
  if (auto* c = object().get<engine::Collider>()) c->enabled = shown;
  if (engine::Object* label = textObject.get())
    if (auto* r = label->get<engine::MeshRenderer>()) r->set_enabled(shown);
}

// Recomputes the label's size only when the screen height differs from the one last handled. With
// no label or camera yet, the height is not stored, so the next frame tries again.
void PageDot::keep_label_legible() {
  const auto& dev = engine::device();
  engine::Object* label = textObject.get();
  const engine::Camera* camera = object().scene().main_camera();
  if (!label || !camera || dev.height == label_screen_height_) return;
  label_screen_height_ = dev.height;
  // The dot's radius on screen at rest, whatever its swelling now.
  const float rest_radius = drawn_radius * object().world_scale().x / scale() * small;
  const engine::Vec3 centre = object().world_position();
  const engine::Vec3 c = camera->world_to_screen(centre, float(dev.width), float(dev.height));
  const engine::Vec3 e = camera->world_to_screen(centre + engine::Vec3{0, rest_radius, 0}, float(dev.width), float(dev.height));
  const float pixels = std::fabs(e.y - c.y);
  // A radius of 15 pixels gives 18 / 15 = 1.2; 10 pixels would give 1.8 and is held at 1.45; from
  // 18 pixels up the label keeps its normal size.
  const float growth = pixels > 0 ? std::clamp(label_full_size_radius / pixels, 1.0f, label_most_growth) : 1.0f;
  const float s = label_scale * growth;
  label->set_local_scale({s, s, s});
}

float PageDot::scale() const { return object().local_scale().x; }

void PageDot::set_scale(float s) {
  if (s != scale()) object().set_local_scale({s, s, s});
}

void PageDot::set_colour(engine::Color c) {
  if (l::getMeshColor(object()) != c) l::chMeshColor(object(), c);
}

void PageDot::update() {
  keep_label_legible();
  const float dt = engine::time().delta_time;
  const bool arithmetic = cfg().mode() == PlayMode::arithmetic;
  const bool hidden_until_next = cfg().small_kids() == 1 || arithmetic;

  // A right answer stores the number it shares with its example and the wrong answers, so they all
  // start fading with it.
  if (arithmetic && dot_num == cfg().get_dot()) delete_ = true;
  if (hidden_until_next && next_dot()) show(true);

  // OnOver() sets the count back to 1. Without a new report the first update makes it 2 and the
  // second ends the hover, so a gap of one frame does not make the dot shrink.
  if (ower > 0 && ower++ == hover_frames) {
    ower = 0;
    is_hover = false;
  }

  const bool hints = cfg().hint() == 1 && cfg().small_kids() != 1;
  if ((gl::error_count >= errors_before_hint || hints) && (!arithmetic || (math && correct)) && next_dot()) {
    // The burst comes once: raising the count from 3 to 4 stops it from repeating, while the count
    // stays high enough to keep the green hint until a join clears it.
    if (!green && gl::error_count == errors_before_hint) {
      effectf();
      ++gl::error_count;
    }
    green = true;
  }

  if (red) {
    // Red in, then back to white; the timer starts again at the next error.
    if (!engine::tween_advance(red_timer, dt, 2 * flash_seconds)) {
      red = false;
      red_timer = 0;
    }
    // Green and blue drop to 0 in the first 0.3 seconds and return in the next 0.3. On the last
    // frame the timer is already back at 0, which paints the dot plain white.
    const float g = red_timer < flash_seconds ? 1 - engine::tween_progress(red_timer, flash_seconds)
                                              : engine::tween_progress(red_timer - flash_seconds, flash_seconds);
    set_colour({1, g, g, 1});
  }

  if (green) {
    if (!engine::tween_advance(green_timer, dt, flash_seconds)) green = false;
    const float r = 1 - engine::tween_progress(green_timer, flash_seconds);
    set_colour({r, 1, r, 1});
  }

  // Runs after the flashes so that its colour wins when a dot is joined in the middle of one.
  if (delete_) {
    if (!engine::tween_advance(delete_timer, dt, flash_seconds)) {
      object().scene().destroy(object());  // the label goes with it
      // Leaving here keeps the steps below off a destroyed dot.
      return;
    }
    const float faded = engine::tween_progress(delete_timer, flash_seconds), alpha = 1 - faded;
    set_colour({1, 1, 1, alpha});
    if (engine::Object* label = textObject.get()) puzzle::fade_label(*label, alpha);
    // The scale goes from 3.3 to 4.3 as the dot turns transparent.
    set_scale(faded + fade_scale_base);
  }

  // The min and max stop the step exactly at the resting size, so the dot does not swing around
  // it.
  if (!is_hover) {
    const float s = dt * scale_speed;
    if (scale() < small) set_scale(std::min(scale() + s, small));
    if (scale() > small) set_scale(std::max(scale() - s, small));
  }
}

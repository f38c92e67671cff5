#include "program/demo_player.h"

#include <algorithm>
#include <cmath>

#include "engine/picking/collider.h"
#include "engine/render/renderer.h"
#include "engine/scene/camera.h"
#include "engine/scene/scene.h"
#include "menus/pages_menu.h"
#include "play_ui/color_pot.h"
#include "puzzle/page_dot.h"
#include "puzzle/page_element.h"
#include "puzzle/page_loader.h"
#include "shared_state/gl.h"

namespace program {
namespace {

using engine::HostEvent;
using engine::InputEvent;

// The pace of a child: a short glide to each target, a tap, a little pause.
constexpr int glide_frames = 14;
constexpr int pause_frames = 10;
constexpr int pots_in_turn = 10;
// Frames for the pages menu to come in, and for a chosen page to load and show itself.
constexpr int menu_frames = 60;
constexpr int page_frames = 60;

// A point inside an object's visible shape: the middle of its largest triangle (a region may be
// a ring, so the middle of its bounds could lie outside it).
engine::Vec3 inside_point(const engine::Object& o) {
  const auto* r = o.get<engine::MeshRenderer>();
  const engine::Mesh* m = r && r->mesh ? r->mesh.get() : nullptr;
  if (!m || m->indices.size() < 3) return o.world_position();
  float best = -1;
  engine::Vec3 at = o.world_position();
  for (std::size_t i = 0; i + 2 < m->indices.size(); i += 3) {
    const auto a = m->positions[m->indices[i]], b = m->positions[m->indices[i + 1]], c = m->positions[m->indices[i + 2]];
    const float area = engine::length(engine::cross(b - a, c - a));
    if (area > best) {
      best = area;
      at = (a + b + c) * (1.0f / 3);
    }
  }
  return o.world_matrix().transform_point(at);
}

template <class B>
std::vector<engine::Object*> objects_with(engine::Scene& scene) {
  std::vector<engine::Object*> out;
  for (engine::Object* o : scene.objects())
    if (o->active() && o->get<B>()) out.push_back(o);
  return out;
}

}  // namespace

// On an arithmetic page the dot with the sum only asks: the answer dot that carries the right
// answer is the one a child presses. Every other page has no answer dots; its next dot is joined
// by passing over it.
std::optional<engine::Vec3> DemoPlayer::next_dot(engine::Scene& scene) {
  std::optional<engine::Vec3> plain;
  for (engine::Object* o : objects_with<PageDot>(scene)) {
    const PageDot* d = o->get<PageDot>();
    if (!d->next_dot() || d->delete_) continue;
    if (d->math && d->correct) {
      press_ = true;
      return o->world_position();
    }
    if (!d->math && !plain) plain = o->world_position();
  }
  press_ = false;
  return plain;
}

std::optional<engine::Vec3> DemoPlayer::next_colour_step(engine::Scene& scene) {
  const auto regions = objects_with<PageElement>(scene);
  if (regions_done_ >= regions.size()) return std::nullopt;
  if (pot_next_) {
    const auto pots = objects_with<ColorPot>(scene);
    if (!pots.empty()) {
      pot_next_ = false;
      press_ = true;
      return pots[std::size_t(pot_++ % std::min<int>(pots_in_turn, int(pots.size())))]->world_position();
    }
  }
  pot_next_ = true;
  press_ = true;
  return inside_point(*regions[regions_done_++]);
}

std::optional<engine::Vec3> DemoPlayer::pages_button(engine::Scene& scene) {
  if (pages_left_ <= 1) return std::nullopt;
  const auto loaders = objects_with<PageLoader>(scene);
  engine::Object* button = scene.find("pages-button");
  if (loaders.empty() || !button) return std::nullopt;
  const int page = loaders.front()->get<PageLoader>()->page;
  next_page_ = page >= PageLoader::last_page ? PageLoader::first_page : page + 1;
  --pages_left_;
  press_ = true;
  return button->world_position();
}

std::optional<engine::Vec3> DemoPlayer::next_thumbnail(engine::Scene& scene) {
  engine::Object* thumbnail = scene.find(PagesMenu::thumbnail_name(next_page_));
  if (!thumbnail) return std::nullopt;
  press_ = true;
  return thumbnail->world_position();
}

bool DemoPlayer::next_frame(engine::Scene& scene, int w, int h, std::vector<HostEvent>& out) {
  auto move_to = [&](engine::Vec2 p) {
    InputEvent e(InputEvent::Kind::mouse_move);
    e.position = p;
    out.push_back(HostEvent::of(e));
    pointer_ = p;
  };
  if (!glide_.empty()) {
    move_to(glide_.front());
    glide_.erase(glide_.begin());
    if (glide_.empty()) {
      if (press_) tap_ = 2;
      else wait_ = pause_frames;
    }
    return true;
  }
  if (tap_ > 0) {
    out.push_back(HostEvent::of(InputEvent(tap_ == 2 ? InputEvent::Kind::mouse_down : InputEvent::Kind::mouse_up)));
    if (--tap_ == 0) wait_ = pause_frames;
    return true;
  }
  if (wait_ > 0) {
    --wait_;
    return true;
  }
  std::optional<engine::Vec3> target;
  switch (phase_) {
    case Phase::dots:
      target = next_dot(scene);
      if (!target) phase_ = Phase::celebration;
      break;
    case Phase::celebration:
      if (!gl::dots_effect_start) phase_ = Phase::colours;
      return true;
    case Phase::colours:
      target = next_colour_step(scene);
      if (!target) phase_ = Phase::settling;
      break;
    case Phase::settling: {
      // The last colours ease in; the finished page is kept once they all show.
      const auto regions = objects_with<PageElement>(scene);
      if (std::all_of(regions.begin(), regions.end(), [](const engine::Object* o) { return o->get<PageElement>()->shows_its_colour(); })) {
        phase_ = Phase::done;
        wait_ = pause_frames;
      }
      return true;
    }
    case Phase::done:
      target = pages_button(scene);
      if (!target) return false;
      phase_ = Phase::menu_opening;
      break;
    case Phase::menu_opening:
      wait_ = menu_frames;
      phase_ = Phase::menu;
      return true;
    case Phase::menu:
      target = next_thumbnail(scene);
      if (!target) return false;  // no menu came: the demo ends here
      phase_ = Phase::page_opening;
      break;
    case Phase::page_opening:
      wait_ = page_frames;
      regions_done_ = 0;
      pot_next_ = true;
      phase_ = Phase::dots;
      return true;
  }
  engine::Camera* cam = scene.main_camera();
  if (!target || !cam) return true;
  const engine::Vec3 s = cam->world_to_screen(*target, float(w), float(h));
  const engine::Vec2 from = pointer_.value_or(engine::Vec2{float(w) / 2, float(h) / 2}), to{s.x, s.y};
  for (int i = 1; i <= glide_frames; ++i) {
    // Ease in and out, as a hand moves.
    const float t = float(i) / glide_frames, k = t * t * (3 - 2 * t);
    glide_.push_back({from.x + (to.x - from.x) * k, from.y + (to.y - from.y) * k});
  }
  return true;
}

}  // namespace program

/*
 * Fades a panel's widgets out once its frame closes, and drives the hover size and press sound of
 * its buttons. Each widget's update calls fading() first; that polls the frame's delete_ flag,
 * latches it in the widget and from then on runs the widget's own delete_timer without looking at
 * the frame. faded() turns that timer into the alpha to set.
 */
#include "toolkit/widgets/menu_widget_behaviours.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/render/text.h"
#include "engine/scene/object.h"
#include "shared_state/app_cache.h"
#include "toolkit/builders/builders.h"
#include "toolkit/builders/sound.h"

namespace {

void set_vertex_alpha(engine::Object& o, float alpha) {
  engine::Color c = l::getMeshColor(o);
  c.a = alpha;
  l::chMeshColor(o, c);
}

}  // namespace

bool MenuWidget::fading() {
  if (!delete_) {
    DefaultMenu* frame = menu.get();
    if (!frame || !frame->delete_) return false;
    delete_ = true;
    delete_timer = 0;
    return true;
  }
  // The step that crosses the end still returns true, so the widget gets one last write. From 0.49
  // a frame of 0.02 s gives 0.51, where faded() clamps -0.02 to 0.
  if (delete_timer >= DefaultMenu::animation_seconds) return false;
  delete_timer += engine::time().delta_time;
  return true;
}

float MenuWidget::faded(float from) const {
  return std::clamp(from * (1 - delete_timer / DefaultMenu::animation_seconds), 0.0f, 1.0f);
}

void DefaultMenuText::update() {
  // Read before fading(), which sets delete_ itself; otherwise the starting alpha would never be
  // taken.
  const bool noticed_now = !delete_;
  if (!fading()) return;
  if (noticed_now) base_alpha = l::getMeshColor(object()).a;
  set_vertex_alpha(object(), faded(base_alpha));
}

void DefaultMenuText2::update() {
  if (!fading()) return;
  if (auto* text = object().get<engine::Text>()) {
    engine::Color c = text->color();
    c.a = faded(1);
    text->set_color(c);
  }
}

// A pointer already resting where a new button appears reaches it before its first frame: the
// button's proportions are taken then, so it never grows square.
void DefaultMenuButton::take_aspect() {
  if (aspecty != 0) return;
  const engine::Vec3 s = object().local_scale();
  aspecty = s.x != 0 ? s.y / s.x : 1;
}

void DefaultMenuButton::start() {
  take_aspect();
  scale_speed = ef_time > 0 ? (big - small) / ef_time : 0;
  if (!delete_) set_vertex_alpha(object(), alfa);
}

void DefaultMenuButton::update() {
  if (fading()) set_vertex_alpha(object(), faded(1));
  engine::Vec3 s = object().local_scale();
  if (s.x <= small) return;
  const float step = scale_speed * engine::time().delta_time;
  s.x -= step;
  s.y -= step * aspecty;
  // The last step lands exactly on the rest size, and the test above then leaves a resting button
  // alone.
  if (s.x < small) s = {small, small * aspecty, 1};
  object().set_local_scale(s);
}

void DefaultMenuButton::OnOver() {
  take_aspect();
  if (!delete_) object().set_local_scale({big, big * aspecty, 1});
}

void DefaultMenuButton::OnDown() {
  const DefaultMenu* frame = menu.get();
  if (frame && !frame->emerge && !frame->delete_) l::play(app_cache::snd_button, 1);
}

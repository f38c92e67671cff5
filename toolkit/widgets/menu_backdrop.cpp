/*
 * Fades the backdrop in step with its panel: update plays one fade at a time, in first and out
 * once the panel is closing or gone, then destroys the object. OnDown merely raises
 * glg::delete_menu, which the panel's own update picks up.
 */
#include "toolkit/widgets/menu_backdrop.h"

#include "engine/core/time.h"
#include "engine/scene/scene.h"
#include "shared_state/app_cache.h"
#include "shared_state/glg.h"
#include "toolkit/builders/builders.h"
#include "toolkit/widgets/menu_builders.h"
#include "toolkit/builders/sound.h"

namespace {

engine::Color mix(engine::Color a, engine::Color b, float u) {
  return {a.r + (b.r - a.r) * u, a.g + (b.g - a.g) * u, a.b + (b.b - a.b) * u, a.a + (b.a - a.a) * u};
}

}  // namespace

void TransparentBackground::update() {
  if (fade.running()) {
    const bool ended = fade.step(engine::time().delta_time);
    l::chMeshColor(object(), mix(fade.from(), fade.to(), fade.progress()));
    if (ended && delete_) object().scene().destroy(object());
    return;
  }
  if (emerge) {
    emerge = false;
    fade.start(clear, dimmed);
  }
  // A panel that has gone without closing (its menu was torn down) takes its backdrop along.
  const DefaultMenu* frame = menu.get();
  // Reached only between fades, so a close during the fade-in waits for its end; delete_ lets the
  // fade-out start once.
  if (!delete_ && (!frame || frame->delete_)) {
    delete_ = true;
    fade.start(dimmed, clear);
  }
}

void TransparentBackground::OnDown() {
  const DefaultMenu* frame = menu.get();
  if (!frame || frame->emerge || frame->delete_ || !click_to_exit) return;
  l::play(app_cache::snd_button, 1);
  glg::delete_menu = true;
  l::menu_bg_off();
}

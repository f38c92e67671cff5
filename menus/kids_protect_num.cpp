#include "menus/kids_protect_num.h"

#include <algorithm>

#include "engine/core/time.h"
#include "menus/kids_protect.h"
#include "toolkit/builders/builders.h"
#include "toolkit/widgets/menu_widget_behaviours.h"

namespace {
constexpr engine::Color passed_green{0, 1, 0, 1};
}  // namespace

void KidsProtectNum::start() {
  if (const auto* b = object().get<DefaultMenuButton>()) menu = b->menu;
}

KidsProtect* KidsProtectNum::gate() const {
  engine::Object* parent = object().parent();
  return parent ? parent->get<KidsProtect>() : nullptr;
}

void KidsProtectNum::update() {
  if (!green) return;
  green_timer += engine::time().delta_time;
  if (green_timer < flash_seconds) {
    const float other = 1 - green_timer / flash_seconds;
    l::chMeshColor(object(), {other, 1, other, 1});
    return;
  }
  green = false;
  l::chMeshColor(object(), passed_green);
}

// Keys count only while the gate stands fully open: not while it emerges, and not once it closes
// (a grown-up who has just cancelled must not see the action open anyway).
void KidsProtectNum::OnDown() {
  const DefaultMenu* frame = menu.get();
  KidsProtect* kp = gate();
  if (clicked || !frame || !frame->created || frame->delete_ || !kp) return;
  clicked = true;
  if (num == kp->expected()) {
    green = true;
    green_timer = 0;
    kp->right_digit();
  } else {
    kp->wrong_digit();
  }
}

#pragma once
// A controller's click: its primary action button or either trigger (Enter or Space on a keyboard).
#include "engine/input/controller.h"

namespace play_ui {

bool click_went_down(const engine::Controller& pad);
bool click_went_up(const engine::Controller& pad);
bool click_held(const engine::Controller& pad);

}  // namespace play_ui

/*
 * Compares each pad's state with the one kept from the last frame and logs the differences; the
 * kept flags begin false, so a pad already connected is logged on the first update.
 */
#include "play_ui/controller_manager.h"

#include <string>

#include "engine/core/log.h"
#include "engine/scene/scene.h"

void ControllerManager::awake() { object().scene().keep_alive(object()); }

void ControllerManager::update() {
  const engine::Input& in = engine::input();
  for (int i = 0; i < engine::Input::max_pads; ++i) {
    const bool now = in.pad(i).connected;
    if (now == connected_[std::size_t(i)]) continue;
    connected_[std::size_t(i)] = now;
    engine::log_line("controller " + std::to_string(i + 1) + (now ? " connected" : " disconnected"));
  }
}

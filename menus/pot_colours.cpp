/*
 * Keeps three things in step when a pot's colour changes: the packed brush colour in gl::color,
 * the colour held by the config, and the pots on screen. Pots are looked up by name in the active
 * scene at each call, so one that is missing is skipped while the stored colour still changes.
 */
#include "menus/pot_colours.h"

#include <string>

#include "engine/core/log.h"
#include "engine/scene/scene.h"
#include "play_ui/color_pot.h"
#include "play_ui/pot_colour.h"
#include "play_ui/pot_table.h"
#include "shared_state/appg_state.h"
#include "shared_state/gl.h"
#include "storage/byte_packing.h"

namespace menus {
namespace {

Colour32 to_colour32(std::int32_t packed) {
  return {std::uint8_t(l::itob(packed, 1)), std::uint8_t(l::itob(packed, 2)), std::uint8_t(l::itob(packed, 3)),
          std::uint8_t(l::itob(packed, 4))};
}

}  // namespace

ColorPot* find_pot(int number) {
  engine::Scene* scene = engine::Scene::active();
  engine::Object* pot = scene ? scene->find("color" + std::to_string(number)) : nullptr;
  if (!pot) return nullptr;
  // The behaviour is looked for on the direct children, not on the named object itself.
  for (const auto& child : pot->children())
    if (auto* behaviour = child->get<ColorPot>()) return behaviour;
  return nullptr;
}

bool pot_selected() { return gl::color_selected >= 0 && gl::color_selected < play_ui::pot_count; }

bool choose_custom_colour(const engine::Color& colour) {
  Config* cfg = appg_state::cfg.get();
  if (!cfg || !pot_selected()) {
    engine::log_line("no pot is selected: the chosen colour is not kept");
    return false;
  }
  gl::color = play_ui::to_packed(colour);
  // Stored from the packed value, so the brush and the config hold the same rounded colour.
  cfg->set_custom_color(gl::color_selected, to_colour32(gl::color));
  if (ColorPot* pot = find_pot(gl::color_selected)) pot->restart();
  return true;
}

void undo_custom_colours() {
  Config* cfg = appg_state::cfg.get();
  if (!cfg) return;
  cfg->reset_custom_colors();
  for (int n = 0; n < play_ui::pot_count; ++n)
    if (ColorPot* pot = find_pot(n)) pot->restart_if_color_changed();
  // With no pot selected the brush keeps its colour.
  if (pot_selected()) gl::color = play_ui::to_packed(play_ui::to_color(cfg->get_custom_color(gl::color_selected)));
}

}  // namespace menus

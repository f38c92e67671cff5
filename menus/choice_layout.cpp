/*
 * Picks the default or compact grid by the configuration, then shrinks its size until the long
 * dialog fits.
 */
#include "menus/choice_layout.h"

#include "menus/menu_fit.h"
#include "shared_state/appg_state.h"
#include "shared_state/glg.h"
#include "toolkit/builders/builders.h"

namespace menus {
namespace {
constexpr float compact_size = 1.13f, compact_offset = 0.7f;
constexpr engine::Color current_green{0, 1, 0, 1};
}  // namespace

GridLayout choice_layout() {
  const Config* cfg = appg_state::cfg.get();
  GridLayout g;
  if (cfg && cfg->small()) g = {compact_size, compact_offset, compact_offset};
  // The fit is measured at the enlarged size: if 1.13 is twice too wide, menu_fit gives 0.5 and s
  // ends at 0.565.
  g.s *= menu_fit(glg::def::dialog_long::xs * g.s, glg::def::dialog_long::ys * g.s);
  return g;
}

void mark_current(engine::Object& button) { l::chMeshColor(button, current_green); }

}  // namespace menus

#pragma once
// This game's application: it fills the resource cache (shared_state/app_cache.h) and builds the
// play screen.
#include "lifecycle/appg.h"
#include "shared_state/app_cache.h"

class app : public appg, public app_cache {
 public:
  void load_cache() override;
  void create_game() override;
  void fit_to_screen() override;
  const char* type_name() const override { return "app"; }

  // The background's rectangle for a view of half-extents x by y, in the coordinates of a
  // 2048 x 2048 layout whose upper 2048 x 1152 is the picture.
  static void background_uv(float x, float y, float out[4]);
};

#pragma once
// The application behaviour every edition shares: start-up order, the per-frame driver (Back key,
// rebuild test), the rebuild of the play screen, and saving on pause, resume and quit.
#include "engine/scene/behaviour.h"
#include "shared_state/appg_state.h"

// Its shared fields (cfg, res, page, recreate) are those of appg_state.
class appg : public engine::Behaviour, public appg_state {
 public:
  int id = 0;          // profile the play screen was last built for
  bool small = false;  // compact layout the play screen was last built for
  bool first = true;   // the first build of this process has not finished yet

  // Fills the resource cache; builds the play screen; fits it again to a new screen size.
  virtual void load_cache() = 0;
  virtual void create_game() = 0;
  virtual void fit_to_screen() = 0;

  void awake() override;
  void update() override;
  void on_focus(bool focused) override;
  void on_pause(bool paused) override;
  void on_quit() override;

  // Starts the creation task.
  void base_create_game();
  void init_first_app();
  void init_app();

 private:
  void rebuild();
  void save();
  // Follows the screen's size: the camera's view, and the play screen once it is built.
  void follow_screen_size();
  int screen_w_ = 0, screen_h_ = 0;
};

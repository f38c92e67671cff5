#pragma once
// The real game in this process: booted on the built assets (or a folder of the test's own) with a
// fresh data folder, stepped frame by frame at 1/60 s, with the mouse moved over named objects the
// way a player (or the script command `point`) would. Sounds are logged ("Sound <clip> volume v").
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "engine/input/input.h"
#include "engine/scene/scene.h"
#include "tests/support/temp_folder.h"

class PageLoader;

class GameTest : public ::testing::Test {
 protected:
  using Pref = std::pair<std::string, std::variant<int, std::string>>;
  static constexpr float frame_step = 1.0f / 60.0f;

  void SetUp() override;
  void TearDown() override;

  // Boots the game with these stored values and runs until the page is built.
  void start_game(const std::vector<Pref>& prefs, const std::string& assets_dir = DOTS_ASSET_DIR);
  // Saves the configuration and ends the game (as quitting does), keeping the data folder.
  void quit_game();

  void frames(int n);
  // Frames until the page loader has built the page asked for (at most two seconds).
  void wait_for_page();
  PageLoader& loader();

  // The live child `name` of "level" (the k-th of that name, from 1), or null.
  engine::Object* level_child(const std::string& name, int k = 1);
  // Input for the next frame: the mouse over the centre of what can be hit of `o`, the button.
  void mouse_over(engine::Object& o);
  void mouse_at(engine::Vec3 world);
  void mouse_down();
  void mouse_up();
  // Slides with the button held over dot `number` (its k-th object) and gives it two frames.
  void slide_to(int number, int k = 1);

  int sounds_of(const std::string& clip) const;
  bool logged(const std::string& part) const;

  std::unique_ptr<engine::Scene> scene;
  testing_support::TempFolder data;

 private:
  std::vector<engine::InputEvent> pending_;
  bool button_held_ = false;
};

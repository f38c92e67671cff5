// The picker's choice and its undo when the pots were built again since one was chosen (no pot
// selected), or when the selected pot is not on the screen: nothing is stored for a pot that is
// not there, the brush keeps its colour, and nothing is looked up that does not exist.
#include "menus/pot_colours.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/log.h"
#include "engine/scene/scene.h"
#include "shared_state/appg_state.h"
#include "shared_state/gl.h"
#include "storage/config.h"

namespace {

class PotColours : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::set_log_quiet(true);
    engine::clear_log();
    gl::reset();
    appg_state::cfg = std::make_unique<Config>();
    scene.create("app");  // a play screen without pots
  }
  void TearDown() override { appg_state::cfg.reset(); }

  engine::Scene scene;
  const engine::Color orange{1, 0.5f, 0, 1};
};

TEST_F(PotColours, NoPotSelectedKeepsNothingAndLeavesTheBrush) {
  for (int selected : {-1, 10}) {
    gl::color_selected = selected;
    gl::color = 12345;
    EXPECT_FALSE(menus::choose_custom_colour(orange)) << selected;
    EXPECT_FALSE(appg_state::cfg->exist_custom_colors()) << selected;
    EXPECT_EQ(gl::color, 12345) << selected;
  }
  EXPECT_FALSE(engine::log_lines().empty()) << "the lost choice is logged";
}

TEST_F(PotColours, ASelectedPotMissingFromTheScreenStillKeepsTheColourAndUndoTakesItBack) {
  gl::color_selected = 4;
  ASSERT_TRUE(menus::choose_custom_colour(orange));
  EXPECT_TRUE(appg_state::cfg->exist_custom_colors());
  const Colour32 kept = appg_state::cfg->get_custom_color(4);
  EXPECT_EQ(kept.r, 255);
  EXPECT_EQ(kept.b, 0);

  menus::undo_custom_colours();
  EXPECT_FALSE(appg_state::cfg->exist_custom_colors());
  gl::color_selected = -1;
  menus::undo_custom_colours();  // nothing selected, nothing left: no harm
  EXPECT_FALSE(appg_state::cfg->exist_custom_colors());
}

}  // namespace

// A text made smaller to stay within its width: the gate's texts of the five languages keep
// inside its dialog, a long text is brought to the width exactly, and a text that fits keeps its
// size.
#include <gtest/gtest.h>

#include "engine/render/renderer.h"
#include "engine/render/text.h"
#include "tests/toolkit/widgets_fixture.h"
#include "toolkit/widgets/loc.h"
#include "toolkit/widgets/menu_builders.h"

namespace {

class TextFit : public widgets_test::Widgets {
 protected:
  void SetUp() override {
    Widgets::SetUp();
    if (!widgets_test::andika()) GTEST_SKIP() << "the typeface is not installed";
    l::menu_bg2(root(), app::mat_menu, 12, 11);
  }
  // The drawn width of a text object in its parent's units.
  float drawn_width(engine::Object& text) {
    frames(1);
    const auto* r = text.get<engine::MeshRenderer>();
    if (!r || !r->mesh) return -1;
    engine::Vec3 lo, hi;
    r->mesh->bounds(lo, hi);
    return (hi.x - lo.x) * text.local_scale().x;
  }
};

TEST_F(TextFit, TheGatesTextsStayWithinTheDialogInEveryLiveLanguage) {
  // The gate's heading and instruction, at their sizes, within 86 % of its dialog's width.
  constexpr float max_width = 12.187464f * 0.86f;
  for (int slot = 0; slot < 5; ++slot) {
    for (auto [key, scale] : {std::pair{&loc::kids_protect::text1, 1.05f}, std::pair{&loc::kids_protect::text2, 0.79f}}) {
      const std::string text((*key)[std::size_t(slot)]);
      engine::Object& front = l::menu_text2_within(root(), text, 0, 0, scale, max_width, glg::def::fg, glg::def::bg);
      const float w = drawn_width(front);
      EXPECT_GT(w, 0) << text;
      EXPECT_LE(w, max_width + 1e-3f) << text;
    }
  }
}

TEST_F(TextFit, ALongTextIsBroughtToTheWidthAndAShortOneKeepsItsSize) {
  const std::string long_text(loc::kids_protect::text2[2]);
  const float natural = l::menu_text_width(long_text, 2);
  ASSERT_GT(natural, 5);
  EXPECT_NEAR(drawn_width(l::menu_text2_within(root(), long_text, 0, 0, 2, 5, glg::def::fg, glg::def::bg)), 5, 0.05f);
  engine::Object& kept = l::menu_text2_within(root(), "Close", 0, 0, 1, 100, glg::def::fg, glg::def::bg);
  engine::Object& plain = l::menu_text2(root(), "Close", 0, 1, 1, glg::def::fg, glg::def::bg);
  EXPECT_FLOAT_EQ(kept.local_scale().x, plain.local_scale().x);
}

}  // namespace

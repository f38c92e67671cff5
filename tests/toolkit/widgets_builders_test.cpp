// Menu widget builders: where each widget stands, how big it is, what it draws with, what it is
// tied to, and how the two layers of a text sit on each other.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/picking/collider.h"
#include "toolkit/atlas/atlas_menu.h"
#include "toolkit/builders/builders.h"
#include "toolkit/widgets/menu_backdrop.h"
#include "toolkit/widgets/menu_builders.h"
#include "toolkit/widgets/menu_close_button.h"
#include "tests/toolkit/widgets_fixture.h"

namespace {

using engine::Object;
using engine::Vec3;
using widgets_test::base_queue;
using widgets_test::Widgets;

// The tolerance can be widened for values that pass through a tangent or through composed
// rotations, where float errors are larger than the default allows.
void expect_vec(Vec3 got, Vec3 want, const char* what, float tolerance = 1e-4f) {
  EXPECT_NEAR(got.x, want.x, tolerance) << what;
  EXPECT_NEAR(got.y, want.y, tolerance) << what;
  EXPECT_NEAR(got.z, want.z, tolerance) << what;
}

// Dereferences without a check, so the object must have a renderer; tests that expect none ask
// with get instead.
const engine::MeshRenderer& renderer(const Object& o) { return *o.get<engine::MeshRenderer>(); }

// Behaviour type names of an object, in the order they were attached.
std::vector<std::string> behaviours(const Object& o) {
  // Components that are not behaviours, such as the renderer and the collider, fail the cast and
  // are left out.
  std::vector<std::string> names;
  for (const auto& c : o.components())
    if (auto* b = dynamic_cast<const engine::Behaviour*>(c.get())) names.push_back(b->type_name());
  return names;
}

class MenuBuilders : public Widgets {
 protected:
  // Builds the panel on first use and returns the same one afterwards. Tests can thus also look at
  // widgets made before any panel exists.
  Object& panel() {
    if (!panel_) panel_ = &l::menu_bg2(root(), app::mat_menu, glg::def::backgr::xs, glg::def::backgr::ys, 0.5f, -0.25f, true);
    return *panel_;
  }
  // Null until the panel is built, as menu_bg2 is what attaches the DefaultMenu to the root.
  DefaultMenu* frame() { return root().get<DefaultMenu>(); }
  // The panel quad is named "bg" as well, but it hangs under the root, while the backdrop is a
  // child of the menu container.
  Object* backdrop() { return menu->find_child("bg"); }

 private:
  Object* panel_ = nullptr;
};

// The object takes its name from the behaviour's type_name, not from the C++ type. The half turn
// about y flips x and z for everything placed under the root, which is why several builders turn
// their widgets back.
TEST_F(MenuBuilders, CreateMenuPutsANamedRootUnderMenuTurnedHalfAround) {
  struct Menu : engine::Behaviour {
    const char* type_name() const override { return "Settings"; }
  };
  Object* r = l::create_menu<Menu>();
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(r->path(), "app/menu/Settings");
  EXPECT_NE(r->get<Menu>(), nullptr);
  expect_vec(r->local_position(), {0, 0, -81.5f}, "position");
  expect_vec(r->local_rotation(), {0, 180, 0}, "rotation");
  expect_vec(r->local_scale(), {1, 1, 1}, "scale");
  EXPECT_EQ(r->get<engine::MeshRenderer>(), nullptr) << "nothing shows before the panel is built";

  scene.destroy(*menu);
  // The destruction is completed within a frame, so the container is really gone only after this.
  frames(1);
  EXPECT_EQ(l::create_menu<Menu>(), nullptr) << "no menu container: no menu, no crash";
}

TEST_F(MenuBuilders, PanelQuadShowsTheMaterialAtItsSizeWithoutCollider) {
  Object& p = panel();
  EXPECT_EQ(p.name(), "bg");
  EXPECT_EQ(p.parent(), &root());
  expect_vec(p.local_position(), {0.5f, -0.25f, 0}, "offset");
  // The root's half turn and this one cancel out, so the quad faces as if neither were there.
  expect_vec(p.local_rotation(), {0, 180, 0}, "turned back");
  expect_vec(p.local_scale(), {10.346f, 9.096439f, 1}, "size");
  EXPECT_EQ(p.get<engine::Collider>(), nullptr) << "presses on the panel reach the backdrop";
  EXPECT_EQ(renderer(p).material, app::mat_menu) << "shared, not copied";
  ASSERT_EQ(renderer(p).mesh->positions.size(), 4u);
  EXPECT_EQ(renderer(p).mesh->positions[0], (Vec3{-0.5f, -0.5f, 0})) << "a unit quad; the size is the scale";
  EXPECT_EQ(renderer(p).mesh->colors[3], (engine::Color{1, 1, 1, 1}));
  ASSERT_NE(frame(), nullptr);
  ASSERT_NE(p.get<DefaultMenuText>(), nullptr);
  EXPECT_EQ(p.get<DefaultMenuText>()->menu.get(), frame());

  // Corner 0 takes the first pair of the rectangle and corner 3 the last, so checking one value at
  // each end shows that the order was kept.
  l::uv_qremap(p, a_menu::dialog);
  const auto& uv = renderer(p).mesh->uvs;
  EXPECT_EQ(uv[0].x, a_menu::dialog[0]);
  EXPECT_EQ(uv[3].y, a_menu::dialog[3]);
}

// With the camera at z = -100.1 the backdrop is 100.1 - 78.8782 = 21.2218 away, farther than the
// panel at -81.5. Half the height is 21.2218 * tan 30° = 12.25, so the quad must be about 43.56 by
// 24.5.
TEST_F(MenuBuilders, BackdropCoversTheWholeViewBehindThePanelAndStartsClear) {
  panel();
  Object* b = backdrop();
  ASSERT_NE(b, nullptr);
  expect_vec(b->local_position(), {0, 0, -78.8782f}, "position");
  expect_vec(b->local_rotation(), {0, 0, 180}, "rotation");
  // 21.2218 from the camera with a 60 degree vertical view on a 16:9 screen.
  const float half_height = 21.221803f * std::tan(30.0f * 3.14159265f / 180);
  expect_vec(b->local_scale(), {2 * half_height * 16 / 9, 2 * half_height, 1}, "covers the view", 1e-3f);
  EXPECT_NE(b->get<engine::Collider>(), nullptr);
  // White with no alpha: nothing is dimmed until the behaviour has run its first frames.
  EXPECT_EQ(renderer(*b).mesh->colors[0], (engine::Color{1, 1, 1, 0}));
  EXPECT_EQ(renderer(*b).material->queue, 2990 + 2) << "own copy of mat/menu-bg, two steps later";
  EXPECT_EQ(renderer(*b).material->shader, engine::ShaderKind::vertex_color);
  ASSERT_NE(b->get<TransparentBackground>(), nullptr);
  // Comes from the last argument of menu_bg2 in panel().
  EXPECT_TRUE(b->get<TransparentBackground>()->click_to_exit);
  EXPECT_EQ(b->get<TransparentBackground>()->menu.get(), frame());
}

TEST_F(MenuBuilders, BackdropWithoutItsMaterialStillDims) {
  // Emptied before the backdrop is made, so its material cannot be found. The builder must then
  // supply one of its own, with the queue two steps above the base and no texture.
  engine::resources().clear();
  Object& b = l::menu_bg_on();
  ASSERT_NE(renderer(b).material, nullptr);
  EXPECT_EQ(renderer(b).material->queue, base_queue + 2);
  EXPECT_EQ(renderer(b).material->texture, nullptr) << "drawn as plain vertex colour";
}

// The arguments (1.5, -0.2, -1.88) become the local position (-1.5, -1.88, 0.2). The root's half
// turn negates x and z again, so in the world the button is at x = 1.5 and z = -81.5 - 0.2 =
// -81.7.
TEST_F(MenuBuilders, ButtonTakesRightUpAndDepthAndCarriesItsActionFirst) {
  panel();
  Object& b = l::menu_button3<DefaultButtonClose>(root(), "ok", 4.0416f, 1.0f, app::mat_menu2, 1.5f, -0.2f, -1.88f);
  EXPECT_EQ(b.parent(), &root());
  expect_vec(b.local_position(), {-1.5f, -1.88f, 0.2f}, "(-x, z, -y)");
  expect_vec(b.local_rotation(), {0, 180, 0}, "rotation");
  expect_vec(b.local_scale(), {4.0416f, 1, 1}, "size");
  expect_vec(b.world_position(), {1.5f, -1.88f, -81.7f}, "to the right, down, nearer than the panel");
  EXPECT_EQ(renderer(b).material, app::mat_menu2);
  EXPECT_NE(b.get<engine::Collider>(), nullptr);
  // The list keeps the order of attachment, so swapping the action and the hover behaviour fails
  // here even though both are present.
  EXPECT_EQ(behaviours(b), (std::vector<std::string>{"DefaultButtonClose", "DefaultMenuButton"}));
  const auto* d = b.get<DefaultMenuButton>();
  EXPECT_FLOAT_EQ(d->small, 4.0416f);
  // The hover width is the resting width times 1.1: 4.0416 becomes 4.4458.
  EXPECT_FLOAT_EQ(d->big, 4.0416f * 1.1f);
  EXPECT_FLOAT_EQ(d->alfa, 0.75f);
  EXPECT_EQ(d->menu.get(), frame());
}

// The button builder negates its x and the text builder does not. Both therefore get the local x
// 2.2, which the turned root shows at -2.2. Passing the same sign to both would put them on
// opposite sides.
TEST_F(MenuBuilders, TextAtXAndButtonAtMinusXStandAtTheSamePlace) {
  panel();
  Object& b = l::menu_button3<DefaultButtonClose>(root(), "b", 1, 1, app::mat_menu2, -2.2f, 0, 1);
  Object& t = l::menu_text2(root(), "left", 2.2f, 1, 1, glg::def::fg, glg::def::bg);
  EXPECT_NEAR(b.world_position().x, t.world_position().x, 1e-4f);
  EXPECT_LT(t.world_position().x, 0) << "a text's x grows to the left on screen";
}

// queue_step is what the sprite's material is expected to add to the base queue.
struct SpriteCase {
  const char* what;
  bool button;
  int rlayer;
  int queue_step;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's label in place of its
// raw bytes.
void PrintTo(const SpriteCase& c, std::ostream* os) { *os << c.what; }

class SpriteQueues : public MenuBuilders, public ::testing::WithParamInterface<SpriteCase> {};

// The step is not simply the layer: layer 7 adds 4 on the panel but 7 on a button, while layer 5
// on the panel adds 5.
TEST_P(SpriteQueues, TexturedSpriteRaisesItsQueueByItsLayer) {
  const SpriteCase& c = GetParam();
  panel();
  Object& button = l::menu_button3<DefaultButtonClose>(root(), "b", 2, 1, app::mat_menu2, 0, -0.2f, 0);
  // The parent and the flag that tells the builder it is on a button must agree, so both follow
  // c.button. The sprite is named after the texture it was asked for.
  Object& s = l::menu_sprite2(c.button ? button : root(), "menu.pak/modes", 1, 1, 0, 0, 0, c.button, true, c.rlayer);
  EXPECT_EQ(s.name(), "menu.pak/modes");
  EXPECT_EQ(renderer(s).material->queue, base_queue + c.queue_step) << c.what;
  EXPECT_EQ(renderer(s).material->texture, engine::resources().texture("menu.pak/modes"));
}

INSTANTIATE_TEST_SUITE_P(Layers, SpriteQueues,
                         ::testing::Values(SpriteCase{"panel layer 7", false, 7, 4}, SpriteCase{"layer 5", false, 5, 5},
                                           SpriteCase{"on a button, layer 7", true, 7, 7}));

// The same kind of sprite is placed by two rules. On the panel its coordinates are used as given;
// on a button they are reordered and scaled by a tenth.
TEST_F(MenuBuilders, SpritesOnThePanelAndOnAButton) {
  panel();
  Object& on_panel = l::menu_sprite3(root(), app::mat_menu3, 2.2f, 1.1f, 0.5f, 0.45f, 0.1f);
  EXPECT_EQ(on_panel.name(), "menu_sprite3");
  expect_vec(on_panel.local_position(), {0.5f, 0.45f, 0.1f}, "root coordinates");
  expect_vec(on_panel.local_rotation(), {0, 180, 0}, "turned back");
  expect_vec(on_panel.local_scale(), {2.2f, 1.1f, 1}, "size");
  EXPECT_EQ(on_panel.get<engine::Collider>(), nullptr) << "collider removed by default";
  EXPECT_EQ(renderer(on_panel).material, app::mat_menu3);
  EXPECT_EQ(on_panel.get<DefaultMenuText>()->menu.get(), frame());

  Object& button = l::menu_button3<DefaultButtonClose>(root(), "b", 4, 1, app::mat_menu2, 0, -0.2f, 0);
  // The position (1, 2, 3) becomes (-0.1, -0.3, 2). The button is 4 wide and 1 high, so the
  // sprite's own x scale has to be 0.8 / 4 = 0.2 for it to come out 0.8 wide. The last argument,
  // false, keeps the collider.
  Object& on_button = l::menu_sprite2(button, app::mat_menu3, 0.8f, 0.6f, 1, 2, 3, true, false);
  EXPECT_EQ(on_button.name(), "Quad");
  expect_vec(on_button.local_position(), {-0.1f, -0.3f, 2}, "(-0.1 x, -0.1 z, y)");
  expect_vec(on_button.local_rotation(), {0, 0, 0}, "upright");
  expect_vec(on_button.world_scale(), {0.8f, 0.6f, 1}, "size in units of the button's height");
  EXPECT_NE(on_button.get<engine::Collider>(), nullptr) << "kept when asked";
  EXPECT_EQ(on_button.get<DefaultMenuText>()->menu.get(), frame()) << "follows the button's panel";
}

TEST_F(MenuBuilders, TextIsAShadowAndAForegroundNamedAfterTheText) {
  panel();
  Object& fg = l::menu_text2(root(), "Hello", 1, 2, 1, glg::def::b1fg, glg::def::b1bg);
  // The panel quad, the shadow and the foreground. The returned object is the foreground, so the
  // shadow can be reached only as the child before it.
  ASSERT_EQ(root().child_count(), 3u);
  Object& shadow = *root().child(1);
  EXPECT_EQ(root().child(2), &fg) << "the shadow first, the foreground on top";
  for (Object* o : {&shadow, &fg}) {
    EXPECT_EQ(o->name(), "Hello");
    ASSERT_NE(o->get<engine::Text>(), nullptr);
    EXPECT_EQ(o->get<engine::Text>()->value(), "Hello");
    EXPECT_EQ(o->get<engine::Text>()->style().anchor, engine::TextAnchor::middle_center);
    EXPECT_EQ(o->get<DefaultMenuText2>()->menu.get(), frame());
    expect_vec(o->local_scale(), {0.1f, 0.1f, 1}, "glyph scale 0.1 at scale factor 1");
    expect_vec(o->local_rotation(), {0, 180, 0}, "turned back");
  }
  EXPECT_EQ(shadow.get<engine::Text>()->color(), glg::def::b1bg);
  EXPECT_EQ(fg.get<engine::Text>()->color(), glg::def::b1fg);
  // Each layer uses the material of its own font, so they can be told apart by more than colour.
  EXPECT_EQ(renderer(shadow).material, app::fnt_menu.material);
  EXPECT_EQ(renderer(fg).material, app::fnt_menu2.material);
  // The offset is positive in x, but the root is turned, so on screen the shadow lies to the left
  // and above.
  expect_vec(shadow.local_position() - fg.local_position(), {0.01f, 0.01f, 0}, "shadow offset in root axes");
  EXPECT_FALSE(renderer(fg).mesh->positions.empty()) << "glyphs laid out";
}

TEST_F(MenuBuilders, TextOnAButtonLooksTheSameAsOnThePanel) {
  panel();
  // The button is deliberately not square: at 4 by 1.25 a text that simply took over its parent's
  // scale would be stretched more than three times in width.
  Object& button = l::menu_button3<DefaultButtonClose>(root(), "b", 4, 1.25f, app::mat_menu2, 0, -0.2f, 0);
  const float sf = 0.7f;
  Object& on_panel = l::menu_text2(root(), "Go", 0, 0, sf, glg::def::fg, glg::def::bg);
  // The number of children before the text is added is the index its shadow gets, whatever the
  // button already holds.
  const std::size_t first = button.child_count();
  Object& on_button = l::menu_text2(button, "Go", 0, 0, sf, glg::def::fg, glg::def::bg, true);
  Object& shadow = *button.child(first);
  expect_vec(on_button.world_scale(), on_panel.world_scale(), "the same glyph size whatever the button's shape");
  // At the factor 0.7 the glyph scale is 0.07 and the shadow offset 0.007: both shrink with the
  // text.
  expect_vec(on_button.world_scale(), {sf * 0.1f, sf * 0.1f, 1}, "glyph scale");
  // In world axes (x right on screen) the shadow sits up and to the left of the text.
  expect_vec(shadow.world_position() - on_button.world_position(), {-sf * 0.01f, sf * 0.01f, 0}, "shadow offset");
  expect_vec(on_button.world_rotation(), on_panel.world_rotation(), "facing the camera alike", 1e-3f);
  EXPECT_EQ(on_button.get<DefaultMenuText2>()->menu.get(), frame());
}

// With the anchor at the middle left the glyphs must run from the origin towards positive x. The
// leftmost vertex may miss zero by up to 5 % of the rightmost one.
TEST_F(MenuBuilders, LeftAnchoredTextStartsAtItsPosition) {
  panel();
  Object& t = l::menu_text2(root(), "Remind me", 2.2f, -3, 0.9f, glg::def::fg, glg::def::bg, false, true);
  EXPECT_EQ(t.get<engine::Text>()->style().anchor, engine::TextAnchor::middle_left);
  // Both start beyond any coordinate of the text, so the first vertex replaces them.
  float lowest_x = 1e9f, highest_x = -1e9f;
  for (const Vec3& p : renderer(t).mesh->positions) {
    lowest_x = std::min(lowest_x, p.x);
    highest_x = std::max(highest_x, p.x);
  }
  EXPECT_LT(std::abs(lowest_x), 0.05f * highest_x) << "the text begins at its origin (less the glyphs' margin)";
}

// panel() is not called here, so the root has no DefaultMenu to find and the sprite's reference
// stays empty. Widgets that should fade with a panel have to be built after it.
TEST_F(MenuBuilders, WidgetBuiltBeforeThePanelFollowsNothing) {
  Object& s = l::menu_sprite3(root(), app::mat_menu3, 1, 1);
  EXPECT_FALSE(s.get<DefaultMenuText>()->menu);
}

// The pictures of the menu atlas have the proportions of the widgets that show them.
TEST(MenuAtlas, PicturesFitTheDialogAndButtonProportions) {
  // Height over width, the same way round as the ratio constants. The rectangles are in texture
  // coordinates, so this equals a picture's real proportions only if the atlas is as high as it is
  // wide.
  auto aspect = [](const AtlasRect& r) { return (r[3] - r[1]) / (r[2] - r[0]); };
  EXPECT_NEAR(aspect(a_menu::dialog), glg::def::backgr::ratio, 0.005f);
  // This size has no ratio constant of its own to compare with, so the quotient is formed here.
  EXPECT_NEAR(aspect(a_menu::dialog_long), glg::def::dialog_long::ys / glg::def::dialog_long::xs, 0.005f);
  EXPECT_NEAR(aspect(a_menu::button_1_1), glg::def::b1::ratio, 0.005f);
  EXPECT_NEAR(aspect(a_menu::button_1_2), glg::def::b1::ratio, 0.005f);
  EXPECT_NEAR(aspect(a_menu::button_2_1), glg::def::b2::ratio, 0.005f);
  EXPECT_NEAR(aspect(a_menu::button_2_2), glg::def::b2::ratio, 0.005f);
  EXPECT_NEAR(aspect(a_menu::close), 1, 0.005f);
}

// Colours written as plain floats are compared exactly, while those that stand for 8-bit values
// are compared with a quotient such as 110 / 255 = 0.4314 and need a small tolerance.
TEST(MenuColours, DialogColoursOfTheSharedLook) {
  EXPECT_EQ(glg::def::fg, (engine::Color{1, 1, 1, 1}));
  EXPECT_EQ(glg::def::bg, (engine::Color{0.1098f, 0.549f, 0.6196f, 1}));
  EXPECT_NEAR(glg::def::b1bg.g, 110.0f / 255, 1e-6f);
  EXPECT_NEAR(glg::def::b2bg.r, 198.0f / 255, 1e-6f);
  EXPECT_EQ(glg::def::b2fg, glg::def::b1fg);
}

}  // namespace

// What a frame changes on screen since the one before: the common run of two item sequences, the
// merging of damaged rectangles, and the damage of frames built from small scenes.
#include "engine/render/frame_damage.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/render/draw_list.h"
#include "engine/render/sequence_diff.h"
#include "tests/render/scene_fixture.h"

namespace {
using namespace engine;
using render_test::material;
using render_test::plane;

// One input pair for the diff and how many elements must survive in it. Only the count is stored,
// since a pair can have several equally long answers.
struct DiffCase {
  const char* what;
  std::vector<std::uint64_t> a, b;
  std::size_t common;  // length of a longest common subsequence
  // GoogleTest finds this by argument-dependent lookup and prints the case's name on failure
  // instead of the object's raw bytes.
  friend void PrintTo(const DiffCase& c, std::ostream* os) { *os << c.what; }
};

class CommonSubsequence : public ::testing::TestWithParam<DiffCase> {};

// Rebuilds the kept sequence once from each side's flags. If the two agree, it is a common
// subsequence, and its length then shows it is a longest one, whichever of several the diff
// picked.
TEST_P(CommonSubsequence, KeepsALongestRunInOrder) {
  const DiffCase& c = GetParam();
  std::vector<bool> a_kept, b_kept;
  // The longest pair in the table has 7 + 6 = 13 elements, so even dropping and adding everything
  // stays below the 64 edits allowed: the limit plays no part here.
  ASSERT_TRUE(common_subsequence(c.a, c.b, 64, a_kept, b_kept));
  std::vector<std::uint64_t> from_a, from_b;
  for (std::size_t i = 0; i < c.a.size(); ++i)
    if (a_kept[i]) from_a.push_back(c.a[i]);
  for (std::size_t i = 0; i < c.b.size(); ++i)
    if (b_kept[i]) from_b.push_back(c.b[i]);
  EXPECT_EQ(from_a, from_b) << "the kept elements are the same, in the same order";
  EXPECT_EQ(from_a.size(), c.common);
}

// For "two swapped", 1 and 4 stay and only one of 2 and 3 can, which gives 3. For "repeated
// elements", 7 1 7 and 7 7 7 are equally good answers of length 3.
INSTANTIATE_TEST_SUITE_P(Cases, CommonSubsequence, ::testing::Values(
    DiffCase{"the same", {1, 2, 3}, {1, 2, 3}, 3},
    DiffCase{"both empty", {}, {}, 0},
    DiffCase{"all new", {}, {4, 5}, 0},
    DiffCase{"all gone", {4, 5}, {}, 0},
    DiffCase{"one changed in the middle", {1, 2, 3, 4}, {1, 9, 3, 4}, 3},
    DiffCase{"one inserted, one removed", {1, 2, 3, 4, 5}, {1, 3, 4, 7, 5}, 4},
    DiffCase{"two swapped", {1, 2, 3, 4}, {1, 3, 2, 4}, 3},
    DiffCase{"repeated elements", {7, 7, 1, 7}, {7, 1, 7, 7}, 3},
    DiffCase{"nothing in common", {1, 2, 3}, {4, 5, 6}, 0},
    DiffCase{"textbook", {'a', 'b', 'c', 'a', 'b', 'b', 'a'}, {'c', 'b', 'a', 'b', 'a', 'c'}, 4}));

// An edit is one element removed or one added, so a replaced element costs two. Here 1 and 6 are
// common and four elements differ on each side, 4 + 4 = 8 edits: a limit of 7 fails and 8 is just
// enough. Against an empty sequence, the six additions exceed 5.
TEST(CommonSubsequenceLimit, GivesUpBeyondTheEditsAllowed) {
  std::vector<bool> a_kept, b_kept;
  const std::vector<std::uint64_t> a{1, 2, 3, 4, 5, 6}, b{1, 12, 13, 14, 15, 6};
  EXPECT_FALSE(common_subsequence(a, b, 7, a_kept, b_kept));
  EXPECT_TRUE(common_subsequence(a, b, 8, a_kept, b_kept));
  EXPECT_FALSE(common_subsequence({}, b, 5, a_kept, b_kept));
}

// Each rectangle is redrawn whole, so two are joined only when one draw of the rectangle around
// both draws no more pixels than the two (an overlap drawn twice).
TEST(MergeRects, JoinsOnlyWhatSavesDrawingWhileThereAreFewEnough) {
  // The areas decide each case. Side by side, 100 + 100 equals the joined 20 x 10 = 200, and a tie
  // is joined. Overlapping by half, 200 shrinks to 10 x 15 = 150. At the corner, 10000 + 900 =
  // 10900 is less than 120 x 120 = 14400, so both stay. The empty one has no width and is dropped.
  const struct {
    const char* what;
    std::vector<ScreenRect> given, merged;
  } cases[] = {
      {"far apart", {{0, 0, 10, 10}, {100, 100, 110, 110}}, {{0, 0, 10, 10}, {100, 100, 110, 110}}},
      {"side by side", {{0, 0, 10, 10}, {10, 0, 20, 10}}, {{0, 0, 20, 10}}},
      {"one inside the other", {{0, 0, 50, 50}, {10, 10, 20, 20}}, {{0, 0, 50, 50}}},
      {"overlapping by half their height", {{0, 0, 10, 10}, {0, 5, 10, 15}}, {{0, 0, 10, 15}}},
      // A small one poking out of a large one's corner: joined, they would draw a large empty corner.
      {"overlapping at a corner", {{0, 0, 100, 100}, {90, 90, 120, 120}}, {{0, 0, 100, 100}, {90, 90, 120, 120}}},
      {"an empty one", {{0, 0, 10, 10}, {3, 3, 3, 9}}, {{0, 0, 10, 10}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<ScreenRect> rects = c.given;
    // No case has more than two rectangles, so the limit of 4 never forces a join and only the
    // saving of pixels decides.
    merge_rects(rects, 4);
    EXPECT_EQ(rects, c.merged);
  }
}

TEST(MergeRects, JoinsTheCheapestPairsDownToTheMost) {
  // Joining the first two draws 22 x 10 = 220 pixels instead of 200, so it saves nothing and
  // happens only because of the limit. It costs 20 extra pixels, far less than a join with the
  // distant third.
  std::vector<ScreenRect> rects{{0, 0, 10, 10}, {12, 0, 22, 10}, {200, 200, 210, 210}};
  merge_rects(rects, 2);
  EXPECT_EQ(rects, (std::vector<ScreenRect>{{0, 0, 22, 10}, {200, 200, 210, 210}}));
  // Continues from the two rectangles left above. The limit now forces even the costly join, 210 x
  // 210 pixels for two small areas.
  merge_rects(rects, 1);
  EXPECT_EQ(rects, (std::vector<ScreenRect>{{0, 0, 210, 210}}));
}

TEST(MergeRects, EveryGivenPixelStaysCoveredByAtMostTheMost) {
  std::vector<ScreenRect> given;
  // The remainders scatter the 12 x 9 rectangles in a repeatable way: i = 13 gives 91 % 90 = 1 and
  // 169 % 70 = 29, so {1, 29, 13, 38}.
  for (int i = 0; i < 40; ++i) given.push_back({i * 7 % 90, i * 13 % 70, i * 7 % 90 + 12, i * 13 % 70 + 9});
  for (std::size_t most : {1u, 4u, 8u}) {
    SCOPED_TRACE(most);
    std::vector<ScreenRect> rects = given;
    merge_rects(rects, most);
    ASSERT_LE(rects.size(), most);
    for (const ScreenRect& g : given)
      for (int y = g.y0; y < g.y1; ++y)
        for (int x = g.x0; x < g.x1; ++x) {
          // Right and bottom edges are exclusive, as in the loops above. Different pixels of one
          // given rectangle may be covered by different results.
          const bool covered = std::any_of(rects.begin(), rects.end(), [&](const ScreenRect& r) {
            return r.x0 <= x && x < r.x1 && r.y0 <= y && y < r.y1;
          });
          // An assertion rather than an expectation, so that a lost rectangle reports its first
          // pixel and not hundreds.
          ASSERT_TRUE(covered) << "pixel " << x << ", " << y;
        }
  }
}

// Frames of a few planes seen from the game's camera, on a screen of 160 x 90 pixels.
class FrameDamageTest : public ::testing::Test {
 protected:
  static constexpr int width = 160, height = 90;
  // Mesh and material are shared pointers: a test that edits a material in place changes what the
  // next frame is built from.
  struct Placed {
    MeshPtr mesh;
    MaterialPtr material;
    Vec3 at;
  };
  // A new list builds each frame, so no item is copied from the frame before and the damage has to
  // match the items up by itself.
  RenderFrame frame(const std::vector<Placed>& placed, float fov = render_test::camera_fov) {
    DrawList list;
    list.begin(CameraView::perspective(render_test::camera_position, {}, fov, float(width) / height, 0.05f, 1000));
    for (const Placed& p : placed) list.add(*p.mesh, *p.material, Mat4::translation(p.at));
    RenderFrame f;
    list.finish(f);
    return f;
  }
  // Each call is compared with the one before it, so the order of calls in a test matters. The
  // result is a reference, which the tests read before they update again.
  const std::vector<ScreenRect>& update(const std::vector<Placed>& placed, float fov = render_test::camera_fov) {
    frames.push_back(frame(placed, fov));  // kept alive: the textures' addresses stay taken
    return damage.update(frames.back(), width, height);
  }
  // Stricter than covering every pixel: one single rectangle must hold all of r, and two that
  // share it between them do not count.
  static bool covers(const std::vector<ScreenRect>& rects, ScreenRect r) {
    for (const ScreenRect& d : rects)
      if (d.x0 <= r.x0 && d.y0 <= r.y0 && d.x1 >= r.x1 && d.y1 >= r.y1) return true;
    return false;
  }
  FrameDamage damage;
  std::vector<RenderFrame> frames;
  MeshPtr square = plane(4, 4);
  MaterialPtr red = material({1, 0, 0, 1}), blue = material({0, 0, 1, 1});
};

// The second, identical update shows that the whole screen comes from having no earlier frame;
// forgetting brings that state back.
TEST_F(FrameDamageTest, FirstFrameAndAfterForgettingIsTheWholeScreen) {
  const std::vector<Placed> scene{{square, red, {}}};
  EXPECT_EQ(update(scene), (std::vector<ScreenRect>{ScreenRect::screen(width, height)}));
  EXPECT_TRUE(update(scene).empty()) << "nothing changed";
  damage.forget();
  EXPECT_EQ(update(scene), (std::vector<ScreenRect>{ScreenRect::screen(width, height)}));
}

TEST_F(FrameDamageTest, AMovedItemDamagesWhereItWasAndWhereItIs) {
  update({{square, red, {-30, 0, 0}}, {square, blue, {30, 0, 0}}});
  // A copy, because the next update replaces the bounds with those of the new position.
  const ScreenRect was = damage.item_bounds()[0];
  const auto& rects = update({{square, red, {-20, 5, 0}}, {square, blue, {30, 0, 0}}});
  const ScreenRect is = damage.item_bounds()[0];
  EXPECT_FALSE(damage.whole_screen());
  EXPECT_TRUE(covers(rects, was) && covers(rects, is));
  for (const ScreenRect& r : rects) EXPECT_FALSE(r.meets(damage.item_bounds()[1])) << "the still square is left alone";
}

// The steps form a chain, each differing from the last by one change. The bounds are saved at the
// start because the item at index 0 is another one while the first is gone.
TEST_F(FrameDamageTest, EachKindOfChangeDamagesTheItem) {
  auto texture = render_test::texture_rgba(1, 1, {255, 255, 255, 255});
  auto textured = material({1, 1, 1, 1}, texture);
  update({{square, red, {}}, {square, textured, {20, 0, 0}}});
  const ScreenRect first = damage.item_bounds()[0], second = damage.item_bounds()[1];
  EXPECT_TRUE(covers(update({{square, blue, {}}, {square, textured, {20, 0, 0}}}), first)) << "recoloured";
  // The texture object stays the same and only its version tells that its pixels are new, so
  // comparing pointers would miss this change.
  ++texture->version;
  EXPECT_TRUE(covers(update({{square, blue, {}}, {square, textured, {20, 0, 0}}}), second)) << "new pixels";
  EXPECT_TRUE(covers(update({{square, textured, {20, 0, 0}}}), first)) << "gone";
  EXPECT_TRUE(covers(update({{square, blue, {}}, {square, textured, {20, 0, 0}}}), first)) << "back";
  EXPECT_FALSE(damage.whole_screen());
}

TEST_F(FrameDamageTest, TwoOverlappingItemsSwappingOrderDamageTheirOverlap) {
  auto front = material({1, 0, 0, 1}, nullptr, 3001);
  auto back = material({0, 0, 1, 1}, nullptr, 3000);
  update({{square, front, {}}, {square, back, {1, 0, 0}}});
  const ScreenRect a = damage.item_bounds()[0], b = damage.item_bounds()[1];
  // The later of the two left and top edges and the earlier of the right and bottom ones. Outside
  // this rectangle at most one square is drawn, so the order shows only inside it.
  const ScreenRect overlap{std::max(a.x0, b.x0), std::max(a.y0, b.y0), std::min(a.x1, b.x1), std::min(a.y1, b.y1)};
  ASSERT_FALSE(overlap.empty());
  front->queue = 2999;  // now drawn first, under the other
  EXPECT_TRUE(covers(update({{square, front, {}}, {square, back, {1, 0, 0}}}), overlap));
  EXPECT_FALSE(damage.whole_screen());
}

// The item does change between the frames, but its bounds are empty before and after, so there is
// nothing to redraw.
TEST_F(FrameDamageTest, WhatMovesOffTheScreenDamagesNothingThere) {
  update({{square, red, {500, 0, 0}}});
  EXPECT_TRUE(damage.item_bounds()[0].empty());
  EXPECT_TRUE(update({{square, red, {600, 0, 0}}}).empty());
}

TEST_F(FrameDamageTest, CameraSizeAndClearColourChangesDamageTheWholeScreen) {
  const std::vector<Placed> scene{{square, red, {}}};
  update(scene);
  update(scene, 50);
  EXPECT_TRUE(damage.whole_screen()) << "the camera";
  // Repeats the frame with the new camera, so that the next update differs from this one in its
  // width alone.
  update(scene, 50);
  damage.update(frames.back(), width / 2, height);
  EXPECT_TRUE(damage.whole_screen()) << "the size";
  // A copy of the last frame measured at the same halved width, which leaves the clear colour as
  // the only difference.
  RenderFrame other = frames.back();
  other.clear_color = {0, 1, 0, 1};
  damage.update(other, width / 2, height);
  EXPECT_TRUE(damage.whole_screen()) << "the clear colour";
}

// The batches still draw the square, but no item accounts for them. Read as an empty scene, the
// frame would seem merely to have lost one item.
TEST_F(FrameDamageTest, AFrameWhoseBatchesNameNoItemsIsTheWholeScreen) {
  update({{square, red, {}}});
  RenderFrame unnamed = frames.back();
  unnamed.items.clear();
  EXPECT_EQ(damage.update(unnamed, width, height), (std::vector<ScreenRect>{ScreenRect::screen(width, height)}));
}

TEST_F(FrameDamageTest, TooManyChangesAtOnceAreTheWholeScreen) {
  std::vector<Placed> scene;
  // The loop includes its upper end, so the scene has one item more than the limit, and then all
  // of them move.
  for (std::size_t i = 0; i <= FrameDamage::most_changed_items; ++i) scene.push_back({square, red, {float(i % 20) - 10, 0, 0}});
  update(scene);
  for (Placed& p : scene) p.at.y += 1;
  update(scene);
  EXPECT_TRUE(damage.whole_screen());
}

// The bounds of the items a frame keeps from the one before are taken from it: whatever was
// removed or added around them, each item's bounds are those it has when measured afresh.
TEST_F(FrameDamageTest, EveryItemHasItsOwnBoundsWhateverChangedAroundIt) {
  // When d is put in front of b and c, b goes from index 0 to 1: bounds carried over by index
  // instead of by matched item would be wrong.
  const Placed a{square, red, {-30, 0, 0}}, b{square, blue, {0, 10, 0}}, c{square, red, {30, -10, 0}},
      d{square, blue, {10, 20, 0}}, moved_b{square, blue, {5, 10, 0}};
  const struct {
    const char* what;
    std::vector<Placed> before, after;
  } cases[] = {
      {"first removed", {a, b, c}, {b, c}},
      {"one put in front", {b, c}, {d, b, c}},
      {"middle one removed, one added at the end", {a, b, c}, {a, c, d}},
      {"one moved between two still ones", {a, b, c}, {a, moved_b, c}},
      {"all replaced", {a, b}, {c, d}},
  };
  for (const auto& t : cases) {
    SCOPED_TRACE(t.what);
    damage.forget();
    update(t.before);
    update(t.after);
    // A fall back to the whole screen would leave the carrying over of bounds untested.
    ASSERT_FALSE(damage.whole_screen());
    FrameDamage afresh;
    afresh.update(frames.back(), width, height);
    EXPECT_EQ(damage.item_bounds(), afresh.item_bounds());
  }
}

// An opaque flat item that only changes colour changes only its own pixels: with masking on it is
// a masked item instead of damage by its bounds; anything else about it changing is damage.
TEST_F(FrameDamageTest, ARecolouredOpaqueItemIsRedrawnThroughItsMaskOnly) {
  const MeshPtr big = plane(80, 60);
  const MaterialPtr half_red = material({1, 0, 0, 0.5f}), half_blue = material({0, 0, 1, 0.5f});
  auto texture = render_test::texture_rgba(1, 1, {255, 255, 255, 255});
  const MaterialPtr textured_red = material({1, 0, 0, 1}, texture), textured_blue = material({0, 0, 1, 1}, texture);
  const Placed over{square, blue, {30, 0, 0}};
  // masked holds indices into the new frame: the big plane is at 1 once a square is put before it.
  // Only the new colour has to be opaque, since it hides whatever was there; a translucent one
  // needs what lies below drawn again.
  const struct {
    const char* what;
    std::vector<Placed> before, after;
    bool masking;
    std::vector<std::uint32_t> masked;
  } cases[] = {
      {"recoloured", {{big, red, {}}, over}, {{big, blue, {}}, over}, true, {0}},
      {"masking off", {{big, red, {}}, over}, {{big, blue, {}}, over}, false, {}},
      {"from translucent to opaque", {{big, half_red, {}}, over}, {{big, blue, {}}, over}, true, {0}},
      {"to translucent", {{big, red, {}}, over}, {{big, half_blue, {}}, over}, true, {}},
      {"recoloured and moved", {{big, red, {}}, over}, {{big, blue, {1, 0, 0}}, over}, true, {}},
      {"textured", {{big, textured_red, {}}, over}, {{big, textured_blue, {}}, over}, true, {}},
      {"too small for a mask", {{square, red, {}}, over}, {{square, blue, {}}, over}, true, {}},
      {"two recoloured, one in between kept", {{big, red, {-8, 0, 0}}, over, {big, red, {8, 0, 0}}},
       {{big, blue, {-8, 0, 0}}, over, {big, blue, {8, 0, 0}}}, true, {0, 2}},
      {"a new one drawn where another was", {{big, red, {}}}, {{square, blue, {30, 0, 0}}, {big, blue, {}}}, true, {1}},
      // Its bounds are redrawn anyway, for the square that moves across it.
      {"inside damage by bounds", {{big, red, {}}, {plane(88, 68), half_red, {}}},
       {{big, blue, {}}, {plane(88, 68), half_red, {1, 0, 0}}}, true, {}},
  };
  // Checks the sizes the table relies on: the big plane reaches the least area worth a mask and
  // the square does not.
  update({{big, red, {}}, {square, red, {}}});
  ASSERT_GE(damage.item_bounds()[0].area(), FrameDamage::least_masked_area);
  ASSERT_LT(damage.item_bounds()[1].area(), FrameDamage::least_masked_area);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The damage object is shared by all cases, so each must start without the frame the previous
    // case left.
    damage.forget();
    damage.mask_recolours(c.masking);
    update(c.before);
    const auto& rects = update(c.after);
    ASSERT_FALSE(damage.whole_screen());
    EXPECT_EQ(damage.masked_items(), c.masked);
    for (std::uint32_t i : c.masked) EXPECT_FALSE(covers(rects, damage.item_bounds()[i])) << "not damage by its bounds";
    // With no masked item, the change has to show up as rectangles, or it would not be redrawn at
    // all.
    if (c.masked.empty()) {
      EXPECT_FALSE(rects.empty());
    }
  }
}

}  // namespace

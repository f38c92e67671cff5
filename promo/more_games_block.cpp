#include "promo/more_games_block.h"

#include <string>

#include "lifecycle/app.h"
#include "promo/ad_editions.h"
#include "promo/ad_tile.h"
#include "shared_state/appg_state.h"
#include "shared_state/glg.h"
#include "switches/setgg.h"
#include "toolkit/atlas/atlas_menu.h"
#include "toolkit/builders/builders.h"
#include "toolkit/widgets/loc.h"
#include "toolkit/widgets/menu_builders.h"

namespace ads {
namespace {

// The block's backdrop: width, height ratio and place below dy, per size factor.
constexpr float backdrop_w = 9.65f, backdrop_ratio = 0.503f, backdrop_y = -5.02f;
// The question over the tiles.
constexpr float question_y = -3.74f, question_scale = 1.045f;
constexpr engine::Color question_colour{1, 1, 1, 1};
// The tiles' height below dy, and their places across (normal, compact) per size factor.
constexpr float tiles_y = -5.44f;
struct Across {
  float normal, compact;
};
constexpr Across first_of_two{-1.5036f, -1.6298f}, second_of_two{1.8252f, 1.9607f}, only_one{0.1216f, 0.1309f};

}  // namespace

void create_ad(engine::Object& root, float s, float dy, bool forceprotect) {
  const Config* cfg = appg_state::cfg.get();
  if (!cfg || !cfg->show_ad()) return;
  const bool small = cfg->small();
  const auto across = [&](const Across& a) { return (small ? a.compact : a.normal) * s; };
  const int running = setgg::PRODUCT_ID("none");

  engine::Object& backdrop = l::menu_sprite3(root, app::mat_menu, backdrop_w * s, backdrop_w * s * backdrop_ratio, 0,
                                             dy + backdrop_y * s, 0, false, true);
  l::uv_qremap(backdrop, a_menu::dialog_ad);
  l::menu_text2(root, std::string(loc::text(loc::settings::text2)), 0, dy + question_y * s, question_scale * s,
                question_colour, glg::def::bg);

  const float y = dy + tiles_y * s;
  if (setgg::AD_COUNT() == 2) {
    // Drawn with at least two left in the bag, the second draw cannot repeat the first.
    make_ad(root, draw_edition(2, running), across(first_of_two), y, s, true, TileStyle::single, "r3b1", forceprotect);
    make_ad(root, draw_edition(1, running), across(second_of_two), y, s, true, TileStyle::single, "r3b2",
            forceprotect);
  } else {
    make_ad(root, draw_edition(1, running), across(only_one), y, s, true, TileStyle::wide, "r3b1", forceprotect);
  }
}

}  // namespace ads

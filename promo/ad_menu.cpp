#include "promo/ad_menu.h"

#include <algorithm>
#include <array>

#include "lifecycle/app.h"
#include "menus/menu_fit.h"
#include "promo/ad_editions.h"
#include "promo/ad_tile.h"
#include "promo/create_ad_menu.h"
#include "shared_state/appg_state.h"
#include "shared_state/glg.h"
#include "switches/setgg.h"
#include "toolkit/atlas/atlas_menu.h"
#include "toolkit/builders/builders.h"
#include "toolkit/widgets/loc.h"
#include "toolkit/widgets/menu_builders.h"
#include "toolkit/widgets/menu_close_button.h"

namespace {

// The normal and the compact layout, per size factor where it scales.
struct MenuLook {
  float size;                  // the size factor before fitting the screen
  float frame_w, frame_h;      // the dialog
  const AtlasRect* frame;      // its picture
  float close_x, close_y;      // the close button
  float rows_dy, tile_size;    // the tile rows' distance from the middle, the tiles' size factor
  float next_y;                // the next button's height
};
const MenuLook normal_look{1, 15.89f, 13.87f, &a_menu::dialog, 3.22f, 5.02f, 1.86f, 1.38f, -4.73f};
const MenuLook compact_look{1.33f, 15.970317f, 11.257054f, &a_menu::dialog_small, 6.623077f, 4.6230774f, 1.78f, 1.32f,
                            -4.1923075f};

constexpr float depth = -0.2f, hover = 1.1f, rest_alpha = 0.75f;
constexpr engine::Color title_colour{1, 1, 1, 1};
constexpr float title_y = 4.26f, title_scale = 1.33f;
// The next button: width (its height by the long buttons' ratio), its label's scale and where the
// two lines of a two-line label stand on it.
constexpr float next_w = 4.991f, next_label_scale = 0.85f, next_line_y = 1.4f;

// The colour-by-number family's rows: four smaller tiles on top, five smaller still below.
constexpr float paint_top_size = 0.746f, paint_rows_dy = 0.9f, paint_bottom_size = 0.846f;
constexpr std::array<float, 4> paint_top_x{-4.95f, -1.65f, 1.65f, 4.95f};
constexpr std::array<float, 5> paint_bottom_x{-5.6f, -2.8f, 0, 2.8f, 5.6f};
// This family's three other editions: two on top, one below.
constexpr float dots_x = 2.2f;

// A family's name and the two lines of its label on the next button.
struct FamilyTexts {
  const LocText *name, *label, *label2;
};
FamilyTexts texts_of(int family) {
  if (family == ads::kPaintFamilyNumber) return {&loc::admenu::paint, &loc::admenu::paintb, &loc::admenu::paintb2};
  return {&loc::admenu::dots, &loc::admenu::dotsb, &loc::admenu::dotsb2};
}

}  // namespace

void AdMenu::MenuCreate() {
  const Config* cfg = appg_state::cfg.get();
  const MenuLook& look = cfg && cfg->small() ? compact_look : normal_look;
  s = look.size * menus::menu_fit(look.frame_w * look.size, look.frame_h * look.size);
  engine::Object& menu = object();
  l::uv_qremap(l::menu_bg2(menu, app::mat_menu, look.frame_w * s, look.frame_h * s, 0, 0, false), *look.frame);

  engine::Object& close = l::menu_button3<DefaultButtonClose>(menu, "mclose", s, s, app::mat_menu2, look.close_x * s,
                                                              depth, look.close_y * s, hover, rest_alpha);
  l::uv_qremap(close, a_menu::close);
  close.get<DefaultButtonClose>()->show = forceprotect ? "settings" : "none";

  // The memory game is never shown: any family but the colour-by-number one shows this one's.
  const int family = glg::admenu == ads::kPaintFamilyNumber ? ads::kPaintFamilyNumber : ads::kDotsFamilyNumber;
  l::menu_text2(menu, std::string(loc::text(*texts_of(family).name)), 0, title_y * s, title_scale * s, title_colour,
                glg::def::bg);

  dy = look.rows_dy * s;
  std::vector<int> list = ads::family_list(family, setgg::PRODUCT_ID("none"));
  const float r = look.tile_size * s;
  if (family == ads::kPaintFamilyNumber) paint_family_tiles(list, r);
  else dots_family_tiles(list, r);
  next_button(family == ads::kDotsFamilyNumber ? ads::kPaintFamilyNumber : ads::kDotsFamilyNumber, look.next_y * s);
}

void AdMenu::paint_family_tiles(std::vector<int>& list, float r) {
  const float top = r * paint_top_size, row_dy = dy * paint_rows_dy;
  for (std::size_t i = 0; i < paint_top_x.size(); ++i)
    make_ad("r1b" + std::to_string(i + 1), paint_top_x[i] * s, row_dy, top, list);
  // A bottom row the list cannot fill stands centred: the places it leaves are split between its ends.
  const float bottom = top * paint_bottom_size;
  const std::size_t places = paint_bottom_x.size(), filled = std::min(places, list.size());
  const float pitch = paint_bottom_x[1] - paint_bottom_x[0], shift = float(places - filled) * pitch / 2;
  for (std::size_t i = 0; i < places; ++i)
    make_ad("r2b" + std::to_string(i + 1), (paint_bottom_x[i] + shift) * s, -row_dy, bottom, list);
}

void AdMenu::dots_family_tiles(std::vector<int>& list, float r) {
  make_ad("r1b1", -dots_x * s, dy, r, list);
  make_ad("r1b2", dots_x * s, dy, r, list);
  make_ad("r2b1", 0, -dy, r, list);
}

void AdMenu::make_ad(const std::string& name, float x, float y, float size, std::vector<int>& list) {
  const int edition = ads::take_first(list);
  if (edition < 0) return;
  ads::make_ad(object(), edition, x, y, size, false, ads::TileStyle::single, name, forceprotect);
}

void AdMenu::next_button(int other, float y) {
  const float w = next_w * s;
  engine::Object& next = l::menu_button3<CreateAdMenu>(object(), "mnext", w, w * glg::def::b2::ratio, app::mat_menu2,
                                                       0, depth, y, hover, rest_alpha);
  l::uv_qremap(next, a_menu::button_2_1);
  auto& open = *next.get<CreateAdMenu>();
  open.num = other;
  open.forceprotect = forceprotect;
  const FamilyTexts texts = texts_of(other);
  const std::string first(loc::text(*texts.label)), second(loc::text(*texts.label2));
  const float scale = next_label_scale * s;
  if (second.empty()) {
    l::menu_text2(next, first, 0, 0, scale, glg::def::b1fg, glg::def::b1bg, true);
    return;
  }
  l::menu_text2(next, first, 0, -next_line_y * s, scale, glg::def::b1fg, glg::def::b1bg, true);
  l::menu_text2(next, second, 0, next_line_y * s, scale, glg::def::b1fg, glg::def::b1bg, true);
}

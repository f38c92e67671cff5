#include "promo/ad_tile.h"

#include "lifecycle/app.h"
#include "menus/open_url_button.h"
#include "promo/ad_catalogue.h"
#include "promo/ad_editions.h"
#include "promo/ad_sprite.h"
#include "promo/create_ad_menu.h"
#include "shared_state/appg_state.h"
#include "toolkit/atlas/atlas_menu.h"
#include "toolkit/builders/builders.h"
#include "toolkit/widgets/menu_builders.h"

namespace ads {
namespace {

// Sizes of the normal and the compact layout.
struct TileLook {
  float width;         // half a single tile's width, per size factor
  float height_ratio;  // a single tile's height / width
  float title_y;       // the title's place on the card
  float title_scale;   // per size factor, before it is fitted to the card
  float picture_w, picture_h, picture_z;  // a picture, in units of the card's height
};
constexpr TileLook normal_look{1.5087394f, 0.85260135f, -4.1f, 0.9f, 1.05f, 0.78749996f, 0.6f};
constexpr TileLook compact_look{1.6314198f, 0.77777636f, -3.95f, 1.0f, 1.15f, 0.76666665f, 0.68f};
// The card: depth, hover growth, resting alpha.
constexpr float depth = -0.25f, hover = 1.03f, rest_alpha = 0.75f;
// Where a wide tile's two pairs stand, in tenths of the card's height.
constexpr float wide_pair_x = 2.3f;
// The title: dark ink with a light shadow, so that it reads on the light card; it keeps within this
// share of the card's width.
constexpr engine::Color title_ink{0.231f, 0.2f, 0.251f, 1}, title_shadow{1, 1, 1, 1};
constexpr float title_share = 0.88f;

// The title's scale: `scale`, or less when the title would be wider than the card allows.
float title_scale_within(const std::string& title, float scale, float card_w) {
  const float width = l::menu_text_width(title, scale);
  return width > title_share * card_w ? scale * title_share * card_w / width : scale;
}

// One pair: the back picture, and over it the front one that fades in.
void picture_pair(engine::Object& card, const TileLook& look, int id, int ad, float x) {
  engine::Object& back = l::menu_sprite3(card, app::mat_ad, look.picture_w, look.picture_h, x, 0, look.picture_z,
                                         true, true);
  engine::Object& front = l::menu_sprite3(card, app::mat_ad, look.picture_w, look.picture_h, x, 0, look.picture_z,
                                          true, true);
  auto& sprite = front.add<AdSprite>();
  sprite.id = id;
  sprite.ad = ad;
  sprite.bg = back.handle();
}

// The card `name` with its press `Action`, which knows whether its menu is behind the gate.
template <class Action>
Action& card(engine::Object& parent, const std::string& name, float w, float h, float x, float y, bool forceprotect) {
  engine::Object& c = l::menu_button3<Action>(parent, name, w, h, app::mat_menu2, x, depth, y, hover, rest_alpha);
  auto& action = *c.get<Action>();
  action.forceprotect = forceprotect;
  return action;
}

}  // namespace

engine::Object& make_ad(engine::Object& parent, int id, float x, float y, float s, bool admenu, TileStyle style,
                        const std::string& name, bool forceprotect) {
  const Config* cfg = appg_state::cfg.get();
  const TileLook& look = cfg && cfg->small() ? compact_look : normal_look;
  const float k = style == TileStyle::wide ? 2 : 1;
  const float w = k * look.width * 2 * s, h = look.height_ratio * w / k;
  engine::Object* made = nullptr;
  if (admenu) {
    auto& open = card<CreateAdMenu>(parent, name, w, h, x, y, forceprotect);
    open.num = family_of(id);
    made = &open.object();
  } else {
    auto& link = card<OpenUrlButton>(parent, name, w, h, x, y, forceprotect);
    link.url = ad_url(id);
    made = &link.object();
  }
  engine::Object& tile = *made;
  l::uv_qremap(tile, a_menu::ad);
  const std::string title = ad_title(id);
  l::menu_text2(tile, title, 0, look.title_y, title_scale_within(title, look.title_scale * s, w), title_ink,
                title_shadow, true);
  if (style == TileStyle::wide) {
    picture_pair(tile, look, id, 1, -wide_pair_x);
    picture_pair(tile, look, id, 2, wide_pair_x);
  } else {
    picture_pair(tile, look, id, 1, 0);
  }
  return tile;
}

}  // namespace ads

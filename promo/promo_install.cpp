#include "promo/promo_install.h"

#include "menus/ad_block.h"
#include "menus/menu_handovers.h"
#include "promo/ad_menu.h"
#include "promo/more_games_block.h"
#include "toolkit/widgets/menu_builders.h"

namespace ads {

void install() {
  menus::set_ad_block(create_ad);
  // A gate given up after a cross-promotion link brings the menu back with the family it showed.
  menus::add_hand_over("AdMenu", [] { l::create_menu<AdMenu>(); });
}

}  // namespace ads

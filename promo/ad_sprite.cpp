/*
 * Drives the cross-fade of one tile from a PictureSwap: each update advances its clock, then
 * show_pictures copies its state to the front and back objects. Textures, colour and renderer are
 * touched only when they differ from that state.
 */
#include "promo/ad_sprite.h"

#include "engine/core/time.h"
#include "engine/render/renderer.h"
#include "promo/ad_catalogue.h"
#include "shared_state/appg_state.h"
#include "toolkit/builders/builders.h"
#include "toolkit/widgets/menu_widget_behaviours.h"

const AtlasRect& AdSprite::get_uv(int id, int ad) {
  const Config* cfg = appg_state::cfg.get();
  return ads::picture_of(id, ad, cfg && cfg->small());
}

void AdSprite::start() {
  if (const auto* text = object().get<DefaultMenuText>()) menu = text->menu;
  // Rebuilt here because ad is assigned after the component is added, when swap_ has already been
  // constructed.
  swap_ = ads::PictureSwap(ad);
  show_pictures();
}

void AdSprite::update() {
  const DefaultMenu* frame = menu.get();
  // A missing menu does not stop the animation; only one being deleted does.
  if (frame && frame->delete_) return;
  swap_.update(engine::time().delta_time);
  show_pictures();
}

// The back shows the swap's back picture and the front the other one, at the fade's alpha; the
// front is not drawn at all between fades.
void AdSprite::show_pictures() {
  engine::Object& front = object();
  // shown_back_ starts at 0, which is neither picture, so the first call maps both.
  if (swap_.back_picture() != shown_back_) {
    shown_back_ = swap_.back_picture();
    if (engine::Object* back = bg.get()) l::uv_qremap(*back, get_uv(id, swap_.back_picture()));
    l::uv_qremap(front, get_uv(id, swap_.front_picture()));
  }
  const float alpha = swap_.front_alpha();
  engine::Color c = l::getMeshColor(front);
  if (c.a != alpha) {
    c = {1, 1, 1, alpha};
    l::chMeshColor(front, c);
  }
  if (auto* r = front.get<engine::MeshRenderer>(); r && r->enabled != swap_.fading()) r->set_enabled(swap_.fading());
}

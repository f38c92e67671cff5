#pragma once
// The front picture of an edition tile. The back picture always shows one of the edition's two
// pictures; every few seconds the front one, the other picture, fades in over it, and then the two
// change places. The pictures rest while the menu closes.
#include "engine/scene/behaviour.h"
#include "engine/scene/handle.h"
#include "engine/scene/object.h"
#include "promo/picture_swap.h"
#include "toolkit/atlas/atlas_rect.h"
#include "toolkit/widgets/menu_frame.h"

class AdSprite : public engine::Behaviour {
 public:
  int id = 0;  // the edition
  int ad = 1;  // the picture the back shows first
  engine::Handle<engine::Object> bg;  // the back picture
  engine::Handle<DefaultMenu> menu;

  // The picture `ad` of edition `id` for this screen.
  static const AtlasRect& get_uv(int id, int ad);

  void start() override;
  void update() override;
  const char* type_name() const override { return "AdSprite"; }

 private:
  void show_pictures();
  ads::PictureSwap swap_;
  int shown_back_ = 0;
};

#pragma once
// What ties each widget of a panel to the panel's frame: when the frame starts closing, the widget
// fades out with it over the same half second. Buttons also shrink back after a hover and click.
#include "engine/scene/behaviour.h"
#include "engine/scene/handle.h"
#include "toolkit/widgets/menu_frame.h"
#include "toolkit/builders/pointer_receiver.h"

// The common part: the panel's frame, whether the close was noticed, and the seconds since.
class MenuWidget : public engine::Behaviour {
 public:
  engine::Handle<DefaultMenu> menu;
  bool delete_ = false;  // the panel is closing and this widget follows it (its `delete` flag)
  float delete_timer = 0;

 protected:
  // Call once a frame. True while the widget must set its faded alpha for `delete_timer`: on the
  // frame the close is noticed (timer 0) and on every frame after until the half second is over.
  bool fading();
  // Alpha `from` faded for `delete_timer`: from at the start, 0 after half a second.
  float faded(float from) const;
};

// The panel quad and the pictures: fade from the alpha they had when the close began.
class DefaultMenuText : public MenuWidget {
 public:
  float base_alpha = 1;
  void update() override;
  const char* type_name() const override { return "DefaultMenuText"; }
};

// Texts: fade the text's own colour from opaque.
class DefaultMenuText2 : public MenuWidget {
 public:
  void update() override;
  const char* type_name() const override { return "DefaultMenuText2"; }
};

// Buttons: rest at `alfa`, grow to `big` under the pointer and shrink back to `small` in `ef_time`;
// fade from opaque when the panel closes. The sound of a press is theirs; the button's effect is
// the action behaviour beside them, which gets the same press.
class DefaultMenuButton : public PointerReceiver<MenuWidget> {
 public:
  float big = 1.1f;   // width under the pointer
  float small = 1;    // width at rest
  float scale_speed = 0;
  float alfa = 1;     // alpha at rest
  float ef_time = 0.1f;
  float aspecty = 0;  // height / width, taken from the button the first time it is needed

  void start() override;
  void update() override;
  void OnOver() override;
  void OnDown() override;
  const char* type_name() const override { return "DefaultMenuButton"; }

 private:
  void take_aspect();
};

#pragma once
// A swatch panel of the colour picker: while the pointer is over it, the preview circle shows the
// colour under the pointer; a release on it keeps that colour for the selected pot (when it differs
// from the pot's) and closes the picker. The continuous panel blends its picture, the cell panel
// reads whole cells.
#include "engine/math/vec.h"
#include "engine/scene/handle.h"
#include "engine/scene/object.h"
#include "toolkit/builders/pointer_receiver.h"
#include "toolkit/widgets/menu_frame.h"

class PalitraButton : public PointerReceiver<> {
 public:
  // How far a ray looks for the panel.
  static constexpr float ray_length = 10000;

  engine::Handle<engine::Object> hov;  // the preview circle
  engine::Handle<engine::Object> con;  // the circle with the brush colour at opening
  bool analog = true;                  // the continuous panel (else the cells)

  void start() override;
  void OnOver() override;
  void OnUp() override;
  const char* type_name() const override { return "PalitraButton"; }

 private:
  engine::Color color_hover{1, 1, 1, 1};
  engine::Handle<DefaultMenu> menu;

  bool closing() const;
  // The colour under the pointer, when the pointer is over this panel and its picture is readable.
  bool read_colour(engine::Color& out) const;
};

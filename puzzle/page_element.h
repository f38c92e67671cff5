#pragma once
// One region of the picture. It appears (in white) once painting is open — the dots are done, or
// the mode is colouring only — and no page load is pending; a tap paints it with the chosen pot's
// colour, stored at once in the page progress, and the region eases to it. During the celebration
// of a finished page it flashes random colours of the page's palette.
#include <vector>

#include "engine/math/vec.h"
#include "engine/render/mesh.h"
#include "toolkit/builders/pointer_receiver.h"

class PageElement : public PointerReceiver<> {
 public:
  int num = 0;  // the region number, under which its colour is stored
  engine::Color color{0.8f, 0.8f, 0.8f, 1};
  engine::Color def_color{0.8f, 0.8f, 0.8f, 1};
  engine::MeshPtr mesh;               // the region's own copy of its mesh
  std::vector<engine::Color> colors;  // one per vertex of `mesh`
  bool effect_flag = false;           // a celebration flash is running
  float effect_timer = 0;
  engine::Color effect_color{0, 0, 0, 0};

  // Paints the region with the selected colour, when painting is open and a paint is chosen.
  void OnDown() override;
  // The region shows its stored colour (it is not easing towards it or flashing).
  bool shows_its_colour() const;
  // The sound and the splash of paint at the pointer.
  void effect();

  void start() override;
  void update() override;
  const char* type_name() const override { return "PageElement"; }

 private:
  bool load_pending() const;
};

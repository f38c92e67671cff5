#include "menus/menu_fit.h"

#include <algorithm>

#include "toolkit/builders/builders.h"
#include "toolkit/widgets/menu_builders.h"

namespace menus {
namespace {
// The camera stands this far before the plane z = 0 that l::get_x_coord measures from.
constexpr float camera_depth = -100;
}  // namespace

float menu_fit(float width, float height) {
  const float distance = l::menu_root_position.z - camera_depth;
  const float view_w = 2 * l::get_x_coord(distance) * menu_view_share;
  const float view_h = 2 * l::get_y_coord(distance) * menu_view_share;
  if (!(width > 0 && height > 0 && view_w > 0 && view_h > 0)) return 1;
  return std::min({1.0f, view_w / width, view_h / height});
}

}  // namespace menus

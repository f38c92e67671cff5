#include "promo/picture_swap.h"

#include <algorithm>

namespace ads {

void PictureSwap::update(float dt) {
  dt = std::max(dt, 0.0f);
  since_change_ += dt;
  if (since_change_ > kSwapSeconds) {
    since_change_ = 0;
    fading_ = true;
  }
  if (!fading_) return;
  fade_ = std::min(fade_ + dt / kFadeSeconds, 1.0f);
  if (fade_ < 1.0f) return;
  // The front picture is fully in: it becomes the back one, and the front waits with the other.
  back_ = front_picture();
  fading_ = false;
  fade_ = 0;
}

}  // namespace ads

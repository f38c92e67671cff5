#pragma once
// The two pictures of an edition tile take turns: every few seconds, counted from the start of the
// previous change, the other picture fades in over the back one.

namespace ads {

inline constexpr float kSwapSeconds = 3.0f;  // from the start of one change to the start of the next
inline constexpr float kFadeSeconds = 1.0f;  // how long the front picture takes to fade in

class PictureSwap {
 public:
  explicit PictureSwap(int back_picture = 1) : back_(back_picture) {}

  // Advances by `dt` seconds. The back picture is always fully shown; the front one, the other
  // picture of the pair, at front_alpha().
  void update(float dt);

  int back_picture() const { return back_; }
  int front_picture() const { return 3 - back_; }
  float front_alpha() const { return fading_ ? fade_ : 0.0f; }
  bool fading() const { return fading_; }

 private:
  int back_;
  float since_change_ = 0;
  bool fading_ = false;
  float fade_ = 0;
};

}  // namespace ads

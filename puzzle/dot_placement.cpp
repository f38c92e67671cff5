// Which dots of the dot file are created, where, and what they read.
#include <algorithm>
#include <array>

#include "engine/core/device.h"
#include "engine/core/random.h"
#include "engine/picking/collider.h"
#include "puzzle/dot_letters.h"
#include "puzzle/lib.h"
#include "puzzle/math.h"
#include "puzzle/page_dot.h"
#include "puzzle/page_loader.h"
#include "puzzle/play_mode.h"
#include "shared_state/app_cache.h"
#include "shared_state/appg_state.h"
#include "shared_state/gl.h"
#include "storage/config.h"

namespace {

using puzzle::PlayMode;

// Dots sit half a unit in front of the picture, turned to face the camera through the turned page.
constexpr float dot_lift = 0.5f;
constexpr float dot_turn = 180;
constexpr float dot_scale = 3.5f;  // at creation; the dot then grows to its resting size

// A dot takes a finger within half as much again as its drawn circle, so a child need not hit it
// exactly.
constexpr float finger_reach = 1.5f;

// On screens narrower than this, the arithmetic mode keeps dots far enough from the picture's
// sides for their answer dots to fit.
constexpr float narrow_screen_ratio = 1.4f;
constexpr float arithmetic_left = 3.9870014f, arithmetic_right = 41.586998f;

// Answer dots around an example dot: below it in the lower half of the picture, above it in the
// upper half (the vertical offsets are flipped there).
constexpr float picture_centre_y = 20.087f;
struct Offset {
  float dx, dy;
};
constexpr std::array<Offset, 4> answer_offsets{{{2.1f, 3.5f}, {6.2f, 2.5f}, {-6.2f, 2.5f}, {-2.1f, 3.5f}}};

// The offset mode counts on from a number in [9k, 99k - dots), k the difficulty's thinning, so
// its labels stay two-digit numbers.
constexpr int offset_low = 9, offset_high = 99;

constexpr int number_count = 99;  // labels "1" .. "99"

Config& cfg() { return *appg_state::cfg; }

engine::Object& dot_object(engine::Object& r, int number, float x, float y, float z) {
  engine::Object& dot =
      l::addObj(r, std::to_string(number), -x, y, z + dot_lift, 0, dot_turn, 0, dot_scale, dot_scale, dot_scale);
  auto& target = dot.add<engine::Collider>();
  target.shape = engine::Collider::Shape::disc;
  target.radius = PageDot::drawn_radius * finger_reach;
  return dot;
}

}  // namespace

std::string PageLoader::dot_order_string(int num, bool is_number) {
  const int i = num / puzzle::thinning(appg_state::cfg ? cfg().difficulty() : 0);
  if (i < 0) return "";
  if (is_number) return i < number_count ? std::to_string(i + 1) : "";
  const puzzle::LetterTable& letters = puzzle::letters_for_language(ShareConfig::lang());
  return i < int(letters.size()) ? letters[std::size_t(i)] : "";
}

void PageLoader::create_dot_f(engine::Object& r, int dotnum, int dotscount, float x, float y, float z) {
  const int a = dotnum + 1;
  const int mode = cfg().mode(), difficulty = cfg().difficulty();
  const auto& dev = engine::device();
  if (mode == PlayMode::arithmetic && dev.height > 0 && float(dev.width) / float(dev.height) < narrow_screen_ratio)
    x = std::clamp(x, arithmetic_left, arithmetic_right);

  if (dotnum == 0) {
    // Once per page, whether or not the first dot is shown: the lines drawn so far, and the offset.
    lib::level_bg(mode == PlayMode::colouring_only ? lib::last_dot() : cfg().get_dot(), false);
    const int k = puzzle::thinning(difficulty);
    gl::offset = engine::random().range(offset_low * k, offset_high * k - dotscount);
  }
  if (!puzzle::shown_at_difficulty(a, difficulty) || cfg().get_dot() >= a || mode == PlayMode::colouring_only) return;

  engine::Object& dot = dot_object(r, a, x, y, z);
  l::setMesh(dot, mode == PlayMode::arithmetic ? app_cache::mesh_dotmath : app_cache::mesh_dot);

  std::string label;
  switch (mode) {
    case PlayMode::letters: label = dot_order_string(a - 1, false); break;
    case PlayMode::backwards: label = dot_order_string(gl::total_dots - a, true); break;
    case PlayMode::from_offset: label = dot_order_string(a + gl::offset - 1, true); break;
    case PlayMode::arithmetic: {
      Math::gen();
      label = Math::example;
      const int right = engine::random().range(0, int(answer_offsets.size()));
      const std::array<const std::string*, 3> wrong{&Math::error1, &Math::error2, &Math::error3};
      const float m = y - picture_centre_y > 0 ? -1.0f : 1.0f;
      std::size_t next_wrong = 0;
      for (int i = 0; i < int(answer_offsets.size()); ++i) {
        const Offset o = answer_offsets[std::size_t(i)];
        const bool correct = i == right;
        create_math_dot_f(r, a, correct ? Math::ansver : *wrong[next_wrong++], correct, x + o.dx, y + o.dy * m, z);
      }
      break;
    }
    default: label = dot_order_string(a - 1, true); break;
  }
  PageDot& d = dot.add<PageDot>();
  d.dot_num = a;
  d.text = std::move(label);
}

void PageLoader::create_math_dot_f(engine::Object& r, int dotnum, const std::string& text, bool correct, float x,
                                   float y, float z) {
  engine::Object& dot = dot_object(r, dotnum, x, y, z);
  l::setMesh(dot, app_cache::mesh_dot);
  PageDot& d = dot.add<PageDot>();
  d.dot_num = dotnum;
  d.math = true;
  d.correct = correct;
  d.text = text;
}

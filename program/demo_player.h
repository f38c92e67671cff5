#pragma once
// The self-playing demo (`dots --demo`): plays the current page the way a child would with a mouse
// — glides over the next dot, which joins it (or taps the right answer of a sum), one after
// another, waits for the celebration, then picks paint pots and taps every region — so anyone can
// watch the game work. Once every region shows its colour (and the finished page is kept as a
// picture) it goes on. Asked for more than one page, it then opens the pages menu and taps the
// next page's thumbnail, and plays that page the same way.
#include <optional>
#include <vector>

#include "engine/math/vec.h"
#include "program/input_driver.h"

namespace engine { class Object; }

namespace program {

class DemoPlayer : public InputDriver {
 public:
  explicit DemoPlayer(int pages = 1) : pages_left_(pages) {}
  bool next_frame(engine::Scene& scene, int screen_w, int screen_h, std::vector<engine::HostEvent>& out) override;

 private:
  enum class Phase { dots, celebration, colours, settling, done, menu_opening, menu, page_opening };
  // The next place to go to, or nothing when this phase has no more.
  std::optional<engine::Vec3> next_dot(engine::Scene& scene);
  std::optional<engine::Vec3> next_colour_step(engine::Scene& scene);
  // The pages button once a page is done and more are to be played; then the next page's thumbnail.
  std::optional<engine::Vec3> pages_button(engine::Scene& scene);
  std::optional<engine::Vec3> next_thumbnail(engine::Scene& scene);

  Phase phase_ = Phase::dots;
  int wait_ = 60;  // frames before the first move: the page loads and shows itself
  std::optional<engine::Vec2> pointer_;  // where the hand is; it starts in the middle of the screen
  std::vector<engine::Vec2> glide_;  // pointer positions still to go through, one a frame
  bool press_ = false;               // the target is tapped at the end of the glide; a dot is joined on the way
  int tap_ = 0;                      // frames of the tap still to play: down, then up
  std::size_t regions_done_ = 0;
  bool pot_next_ = true;             // in the colouring phase, a pot comes before each region
  int pot_ = 0;
  int pages_left_;    // this page included
  int next_page_ = 0;  // the page whose thumbnail is tapped next
};

}  // namespace program

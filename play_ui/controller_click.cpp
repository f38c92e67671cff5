/*
 * Answers the three click questions by putting each to the same table of buttons, so press, hold
 * and release agree on what counts as a click.
 */
#include "play_ui/controller_click.h"

#include <algorithm>
#include <iterator>

namespace play_ui {
namespace {

using engine::PadButton;
constexpr PadButton click_buttons[] = {PadButton::action1, PadButton::left_trigger, PadButton::right_trigger};

template <class Test>
bool any_click_button(Test test) {
  return std::any_of(std::begin(click_buttons), std::end(click_buttons), test);
}

}  // namespace

bool click_went_down(const engine::Controller& pad) { return any_click_button([&](PadButton b) { return pad.went_down(b); }); }
// With two click buttons down, letting go of one is already a release here, while click_held()
// stays true.
bool click_went_up(const engine::Controller& pad) { return any_click_button([&](PadButton b) { return pad.went_up(b); }); }
bool click_held(const engine::Controller& pad) { return any_click_button([&](PadButton b) { return pad.held(b); }); }

}  // namespace play_ui

/*
 * Keeps program-wide flags that are set by one call and polled by another; nothing here acts on
 * them. The hold on the first picture can also run out, which is noticed only when it is queried.
 */
#include "engine/core/app_control.h"

#include "engine/core/log.h"
#include "engine/core/time.h"

namespace engine {
namespace {
bool quit_flag = false;
bool system_pointer_flag = true;
bool first_picture_hold = false;
float first_picture_hold_began = 0;  // the game's real time then
}  // namespace
void request_quit() { quit_flag = true; }
bool quit_requested() { return quit_flag; }
void clear_quit_request() { quit_flag = false; }
void set_system_pointer_wanted(bool visible) { system_pointer_flag = visible; }
bool system_pointer_wanted() { return system_pointer_flag; }

void hold_first_picture() {
  first_picture_hold = true;
  first_picture_hold_began = time().real_time;
}

void release_first_picture() { first_picture_hold = false; }

bool first_picture_held() {
  if (!first_picture_hold) return false;
  if (time().real_time - first_picture_hold_began < first_picture_longest_hold) return true;
  // Cleared before the line is logged, so later queries return at the first test and each hold
  // logs its timeout once.
  first_picture_hold = false;
  log_line("the first screen was not complete after " + std::to_string(int(first_picture_longest_hold * 1000)) +
           " ms; showing it as it is");
  return false;
}
}  // namespace engine

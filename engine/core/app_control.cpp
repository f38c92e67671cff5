#include "engine/core/app_control.h"

namespace engine {
namespace {
bool quit_flag = false;
bool system_pointer_flag = true;
}
void request_quit() { quit_flag = true; }
bool quit_requested() { return quit_flag; }
void clear_quit_request() { quit_flag = false; }
void set_system_pointer_wanted(bool visible) { system_pointer_flag = visible; }
bool system_pointer_wanted() { return system_pointer_flag; }
}  // namespace engine

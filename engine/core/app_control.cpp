#include "engine/core/app_control.h"

namespace engine {
namespace {
bool quit_flag = false;
}
void request_quit() { quit_flag = true; }
bool quit_requested() { return quit_flag; }
void clear_quit_request() { quit_flag = false; }
}  // namespace engine

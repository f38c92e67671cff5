/*
 * Looks handlers up by name in the order they were registered, so of two with the same name only
 * the first runs.
 */
#include "engine/scene/behaviour.h"

namespace engine {

bool Behaviour::receive(std::string_view message) {
  for (auto& [name, handler] : handlers_)
    if (name == message) {
      handler();
      return true;
    }
  return false;
}

bool Behaviour::answers(std::string_view message) const {
  for (const auto& h : handlers_)
    if (h.first == message) return true;
  return false;
}

}  // namespace engine

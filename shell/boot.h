#pragma once
// Puts the game into an empty scene: the camera, the application object, the configuration.
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace engine { class Scene; }

namespace shell {

struct BootOptions {
  // Stored values set before the configuration loads, as if a previous run had saved them.
  std::vector<std::pair<std::string, std::variant<int, std::string>>> prefs;
};

bool boot(engine::Scene& scene, const BootOptions& options);
// The preferences store as one JSON object: key -> integer or string.
std::string dump_prefs_json();

}  // namespace shell

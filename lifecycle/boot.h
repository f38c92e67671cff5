#pragma once
// Puts the game into an empty scene: the camera, the application object, the configuration.
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace engine { class Scene; }

namespace lifecycle {

struct BootOptions {
  // Stored values set before the configuration loads, as if a previous run had saved them.
  std::vector<std::pair<std::string, std::variant<int, std::string>>> prefs;
};

// Nothing here stops the game: an unusable data folder or a missing built-in resource is logged
// where it is found, and the game starts with what there is (saves in memory, nothing drawn).
void boot(engine::Scene& scene, const BootOptions& options);
// The preferences store as one JSON object: key -> integer or string.
std::string dump_prefs_json();

}  // namespace lifecycle

#pragma once
// An image the renderer can show: pixels kept on the CPU side until the back end uploads them.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/assets/texture_file.h"

namespace engine {

struct Texture {
  std::string name;
  TextureData data;
  // Raised when the pixels change; the back end re-uploads when it differs from what it holds.
  std::uint64_t version = 1;
  // Back-end handle (0: not uploaded yet). Owned by the back end.
  std::uint32_t gpu_handle = 0;
  std::uint64_t gpu_version = 0;
  // Pixels may be dropped from the CPU once uploaded, unless someone reads them back (the picker).
  bool keep_pixels = false;
  // Where the pixels come from while they are not decoded yet (a bundle entry): nothing is decoded
  // before the texture is first drawn or read. Empty once decoded, and for textures made in memory.
  std::function<std::optional<TextureData>()> source;

  // Decodes pending pixels; false when the texture has none (its source was damaged).
  bool load_pixels();
};

using TexturePtr = std::shared_ptr<Texture>;

}  // namespace engine

#include "engine/render/texture.h"

namespace engine {

bool Texture::load_pixels() {
  if (source) {
    auto decoded = source();
    source = nullptr;  // one try: a damaged source is logged once, then the texture stays empty
    if (decoded) {
      data = std::move(*decoded);
      ++version;
    }
  }
  return !data.pixels.empty();
}

}  // namespace engine

#pragma once
// PNG and JPEG bytes to RGBA8 pixels (rows bottom-up, like every texture of the game).
#include <cstdint>
#include <optional>
#include <string>

#include "engine/assets/texture_file.h"

namespace engine {

std::optional<TextureData> decode_image(const std::uint8_t* data, std::size_t size, std::string* error = nullptr);

}  // namespace engine

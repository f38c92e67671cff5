#pragma once
// An image the renderer can show: pixels kept on the CPU side until the back end uploads them.
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>

#include "engine/assets/texture_file.h"
#include "engine/bundles/packed_bytes.h"
#include "engine/files/file_bytes.h"
#include "engine/render/texel_occupancy.h"

namespace engine {

// A picture's file bytes, not decoded yet, as stored inside the file that holds them (their
// bundle's, maybe compressed).
struct EncodedPixels {
  enum class Kind { texture_file, image_file };  // the game's texture file, or PNG and the like
  Kind kind = Kind::texture_file;
  PackedBytes bytes;
  std::shared_ptr<const FileBytes> file;  // keeps `bytes` alive
};

struct Texture {
  std::string name;
  TextureData data;
  // Raised when the pixels change; the back end re-uploads when it differs from what it holds.
  std::uint64_t version = 1;
  // Back-end handle (0: not uploaded yet). Owned by the back end.
  std::uint32_t gpu_handle = 0;
  std::uint64_t gpu_version = 0;
  // The level of the picture's mip chain that the GPU's copy starts at (0: the whole chain).
  std::uint32_t gpu_first_level = 0;
  // Pixels may be dropped from the CPU once uploaded, unless someone reads them back (the picker).
  bool keep_pixels = false;
  // Where the pixels come from (a bundle entry): nothing is decoded before the texture is first
  // drawn or read, and a back end may upload a texture file from here a band at a time, never
  // decoding all of it. The bytes stay (they are the bundle's, not a copy), so a back end that has
  // lost its textures (a lost WebGL context) uploads them again. Empty for textures made in memory.
  std::optional<EncodedPixels> encoded;
  // The file bytes were found damaged (logged once): the texture has no pixels from them.
  bool damaged = false;
  // Where the pixels hold anything, found by the back end as it uploads them (not known before).
  TexelOccupancy occupancy;

  // Makes sure `data` holds the pixels, decoding them from `encoded` when they are not there;
  // false when the texture has none (its file was damaged).
  bool load_pixels();
  // The texture file in `encoded`, opened for streaming level by level (TextureReader::stream:
  // unpacked once, as it is read). Nothing when the pixels do not come from a texture file, or when
  // its header is damaged (logged once). Damage found later, as it is read, is the reader's to
  // report: then call mark_damaged() with its error().
  std::optional<TextureReader> open_reader();
  // The file's bytes were found damaged: one log line, and they are not read again.
  void mark_damaged(const std::string& why);
};

using TexturePtr = std::shared_ptr<Texture>;

}  // namespace engine

/*
 * Turns a texture's stored bytes into pixels, whole through load_pixels() or by way of a reader
 * from open_reader(). Both report a failure to mark_damaged(), whose flag keeps either from trying
 * the bytes again.
 */
#include "engine/render/texture.h"

#include "engine/assets/image_decode.h"
#include "engine/bundles/entry_bytes.h"
#include "engine/core/log.h"

namespace engine {
void Texture::mark_damaged(const std::string& why) {
  if (damaged) return;
  damaged = true;
  occupancy = {};  // drawn white from now on, all of it
  log_line("texture " + name + " is damaged: " + why);
}

bool Texture::load_pixels() {
  if (data.pixels.empty() && encoded && !damaged) {
    std::string why;
    std::optional<TextureData> decoded;
    if (encoded->kind == EncodedPixels::Kind::texture_file) {
      decoded = decode_texture(encoded->bytes, &why);
    } else if (const auto file = EntryBytes::unpack(encoded->bytes, &why)) {
      decoded = decode_image(file->data(), file->size(), &why);
    }
    if (decoded) data = std::move(*decoded);
    else mark_damaged(why);
  }
  return !data.pixels.empty();
}

std::optional<TextureReader> Texture::open_reader() {
  if (!encoded || encoded->kind != EncodedPixels::Kind::texture_file || damaged) return std::nullopt;
  std::string why;
  auto reader = TextureReader::stream(encoded->bytes, &why);
  if (!reader) mark_damaged(why);
  return reader;
}

}  // namespace engine

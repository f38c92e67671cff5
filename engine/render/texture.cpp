#include "engine/render/texture.h"

#include "engine/assets/image_decode.h"
#include "engine/bundles/entry_bytes.h"
#include "engine/core/log.h"

namespace engine {
namespace {

// One line, once: a damaged file is not read again.
void mark_damaged(Texture& t, const std::string& why) {
  t.damaged = true;
  log_line("texture " + t.name + " is damaged: " + why);
}

}  // namespace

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
    else mark_damaged(*this, why);
  }
  return !data.pixels.empty();
}

std::optional<TextureReader> Texture::open_reader() {
  if (!encoded || encoded->kind != EncodedPixels::Kind::texture_file || damaged) return std::nullopt;
  std::string why;
  auto reader = TextureReader::open(encoded->bytes, &why);
  if (!reader) mark_damaged(*this, why);
  return reader;
}

}  // namespace engine

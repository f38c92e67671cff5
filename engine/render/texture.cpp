#include "engine/render/texture.h"

#include "engine/assets/image_decode.h"
#include "engine/core/log.h"

namespace engine {
namespace {

void log_damaged(const Texture& t, const std::string& why) { log_line("texture " + t.name + " is damaged: " + why); }

}  // namespace

bool Texture::load_pixels() {
  if (encoded) {
    const EncodedPixels file = std::move(*encoded);
    encoded.reset();  // one try: a damaged file is logged once, then the texture stays empty
    std::string why;
    auto decoded = file.kind == EncodedPixels::Kind::texture_file ? decode_texture(file.bytes.data(), file.bytes.size(), &why)
                                                                  : decode_image(file.bytes.data(), file.bytes.size(), &why);
    if (decoded) {
      data = std::move(*decoded);
      ++version;
    } else {
      log_damaged(*this, why);
    }
  }
  return !data.pixels.empty();
}

std::optional<TextureReader> Texture::take_reader(EncodedPixels& keep) {
  if (!encoded || encoded->kind != EncodedPixels::Kind::texture_file) return std::nullopt;
  keep = std::move(*encoded);
  encoded.reset();
  std::string why;
  auto reader = TextureReader::open(keep.bytes.data(), keep.bytes.size(), &why);
  if (!reader) log_damaged(*this, why);
  return reader;
}

}  // namespace engine

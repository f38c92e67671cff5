// Writes the texture fuzzer's seed inputs into a folder: files with a mip chain (runs and raw, both
// pixel formats), a one-level file, and the three older versions. The build makes them, so they
// always follow the current format.
//   texture_seeds FOLDER
#include <cstdio>
#include <string>
#include <vector>

#include "engine/assets/byte_io.h"
#include "fuzz/seed_file.h"
#include "engine/assets/texture_file.h"
#include "engine/render/mip_levels.h"

namespace {

using engine::PixelFormat;
using engine::TextureData;
using fuzz_support::write_input;

// Noise with flat rows between, so the file holds both runs and literal stretches.
TextureData striped(std::uint32_t w, std::uint32_t h, PixelFormat f) {
  TextureData t{w, h, f, {}};
  const std::size_t bpp = engine::bytes_per_pixel(f);
  for (std::uint32_t y = 0; y < h; ++y)
    for (std::uint32_t x = 0; x < w * bpp; ++x) t.pixels.push_back(y % 3 == 2 ? 40 : std::uint8_t(x * 37 + y * 11));
  return t;
}

std::vector<std::uint8_t> old_file(std::vector<std::uint32_t> header, const std::vector<std::uint8_t>& pixels) {
  engine::ByteWriter w;
  w.tag("DTEX");
  for (std::uint32_t v : header) w.u32(v);
  w.bytes(pixels.data(), pixels.size());
  return std::move(w.data());
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: texture_seeds FOLDER\n");
    return 2;
  }
  const std::string dir = argv[1];
  const bool ok = write_input(dir + "/chain_rgba.tex", engine::encode_texture(engine::mip_chain(striped(7, 5, PixelFormat::rgba8)))) &&
                  write_input(dir + "/chain_a8.tex", engine::encode_texture(engine::mip_chain(striped(9, 6, PixelFormat::a8)))) &&
                  write_input(dir + "/one_level.tex", engine::encode_texture(striped(3, 2, PixelFormat::rgba8))) &&
                  write_input(dir + "/version1.tex", old_file({1, 2, 1, 2}, {5, 6})) &&
                  write_input(dir + "/version2.tex", old_file({2, 3, 1, 1, 1}, {3, 0, 0, 0x80, 1, 2, 3, 4})) &&
                  write_input(dir + "/version3.tex", old_file({3, 2, 1, 2, 2}, {1, 0, 0, 0, 2, 0, 0, 0x80, 7, 0, 0, 0, 0, 8}));
  return ok ? 0 : 1;
}

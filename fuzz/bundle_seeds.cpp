// Writes the bundle fuzzer's seed inputs into a folder: an empty bundle, a small one, one with an
// entry of every kind, the same entries packed raw, and one whose entries are compressed (a page's
// dot file, a picture's rows, which repeat, and a texture file with its chain, a frame per level). The build makes them, so they always follow the
// current format.
//   bundle_seeds FOLDER
#include <cstdio>
#include <string>
#include <vector>

#include "engine/assets/texture_file.h"
#include "engine/render/mip_levels.h"
#include "fuzz/seed_file.h"
#include "tools/bundle/bundle_writer.h"

namespace {

engine::BundleInput entry(const char* name, engine::EntryKind kind, const std::string& text) {
  engine::BundleInput e;
  e.name = name;
  e.kind = kind;
  e.data.assign(text.begin(), text.end());
  return e;
}

bool write(const std::string& path, const std::vector<engine::BundleInput>& entries, const engine::PackOptions& options = {}) {
  std::string why;
  auto file = engine::encode_bundle(entries, &why, options);
  if (!file) {
    std::fprintf(stderr, "bundle_seeds: %s\n", why.c_str());
    return false;
  }
  return fuzz_support::write_input(path, *file);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: bundle_seeds FOLDER\n");
    return 2;
  }
  const std::string dir = argv[1];
  using K = engine::EntryKind;
  std::vector<engine::BundleInput> small, every_kind;
  small.push_back(entry("line", K::text, "2\n0\t1.5\t2.5\n1\t3\t4\n"));
  small.push_back(entry("crc", K::text, "0123456789abcdef0123456789abcdef"));
  every_kind.push_back(entry("digest", K::text, "d41d8cd98f00b204e9800998ecf8427e"));
  const struct { const char* name; K kind; } kinds[] = {
      {"x_mat", K::material}, {"x_mesh", K::mesh}, {"x_ogg", K::sound}, {"x_png", K::png}, {"x_tex", K::texture},
      {"x_tpl", K::template_}, {"x_ttf", K::font}, {"x_txt", K::text}, {"x_wav", K::sound}};
  for (const auto& k : kinds) every_kind.push_back(entry(k.name, k.kind, std::string(k.name + 2)));
  std::vector<engine::BundleInput> compressed;
  std::string dots, rows;
  for (int i = 0; i < 40; ++i) dots += std::to_string(i) + "\t" + std::to_string(i * 3 % 17) + ".5\t" + std::to_string(i * 7 % 23) + "\n";
  for (int row = 0; row < 24; ++row) rows += std::string(32, char('a' + row % 3)) + std::string(8, char('0' + row % 5));
  compressed.push_back(entry("dots", K::text, dots));
  compressed.push_back(entry("rows", K::texture, rows));
  compressed.push_back(entry("crc", K::text, "0123456789abcdef0123456789abcdef"));
  engine::TextureData picture{16, 8, engine::PixelFormat::rgba8, {}};
  for (std::size_t i = 0; i < 16 * 8 * 4; ++i) picture.pixels.push_back(i % 64 < 40 ? 200 : std::uint8_t(i * 7));
  compressed.push_back({"chain", K::texture, engine::encode_texture(engine::mip_chain(picture))});
  const bool ok = write(dir + "/empty.bndl", {}) && write(dir + "/small.bndl", small) &&
                  write(dir + "/kinds.bndl", every_kind) && write(dir + "/kinds-raw.bndl", every_kind, {.compress = false}) &&
                  write(dir + "/compressed.bndl", compressed);
  return ok ? 0 : 1;
}

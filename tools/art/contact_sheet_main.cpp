// dots-contact-sheet: one PNG per image of assets/art/images.txt, read back from the pipeline's
// textures, over a checkerboard, with every rectangle of its atlas table outlined and named, so a
// person can see that each named rectangle holds its sprite.
//   dots-contact-sheet --art DIR --gen GEN_DIR --out DIR
#include <cairo.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "toolkit/atlas/atlas_tables.h"
#include "tools/art/art_manifest.h"
#include "tools/art/render_image.h"

namespace {

constexpr double largest_sheet = 1600;  // pixels along the longer side
constexpr int checker = 16;
constexpr double label_size = 11;

std::optional<engine::TextureData> read_texture(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  return engine::decode_texture(bytes.data(), bytes.size());
}

// The texture as a cairo surface: premultiplied, top row first.
cairo_surface_t* to_surface(const engine::TextureData& t) {
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, int(t.width), int(t.height));
  unsigned char* data = cairo_image_surface_get_data(s);
  const int stride = cairo_image_surface_get_stride(s);
  for (std::uint32_t y = 0; y < t.height; ++y) {
    // Texture rows lie bottom-up and cairo's top-down, so with 4 rows, y = 0 reads row 3.
    const std::uint8_t* in = t.pixels.data() + std::size_t(t.height - 1 - y) * t.width * 4;
    // The stride is in bytes and cairo may pad a row, so rows are found by stride and not by width
    // * 4.
    auto* out = reinterpret_cast<std::uint32_t*>(data + std::size_t(y) * stride);
    for (std::uint32_t x = 0; x < t.width; ++x) {
      const std::uint32_t a = in[x * 4 + 3];
      // Rounds c * a / 255 to the nearest whole number: 200 at alpha 128 gives (25600 + 127) / 255
      // = 100. The result never exceeds a, as premultiplied pixels require.
      const auto pre = [a](std::uint32_t c) { return (c * a + 127) / 255; };
      out[x] = a << 24 | pre(in[x * 4]) << 16 | pre(in[x * 4 + 1]) << 8 | pre(in[x * 4 + 2]);
    }
  }
  // Cairo has to be told that the pixels were written behind its back before it draws from them.
  cairo_surface_mark_dirty(s);
  return s;
}

void draw_checkerboard(cairo_t* cr, int width, int height) {
  for (int y = 0; y < height; y += checker)
    for (int x = 0; x < width; x += checker) {
      // The parity of column plus row picks the shade: the square at (0, 0) is light, those at
      // (16, 0) and (0, 16) are darker, and (16, 16) is light again.
      const double shade = ((x / checker + y / checker) % 2) ? 0.78 : 0.9;
      cairo_set_source_rgb(cr, shade, shade, shade);
      cairo_rectangle(cr, x, y, checker, checker);
      cairo_fill(cr);
    }
}

void outline_entry(cairo_t* cr, const AtlasEntry& e, int width, int height, double scale) {
  // The rectangle is in pixels of the full image; the scale is applied by hand below so that line
  // width and label size stay the same on a shrunken sheet.
  const PixelRect r = pixel_rect(*e.rect, width, height);
  cairo_set_line_width(cr, 1);
  cairo_set_source_rgb(cr, 1, 0, 1);
  cairo_rectangle(cr, r.x * scale + 0.5, r.y * scale + 0.5, r.width * scale - 1, r.height * scale - 1);
  cairo_stroke(cr);
  cairo_text_extents_t ext;
  cairo_text_extents(cr, e.name, &ext);
  cairo_set_source_rgba(cr, 0, 0, 0, 0.7);
  // The backing is 4 wider than the text, which starts 2 pixels inside it, so 2 pixels remain on
  // either side. The width is measured with the font that make_sheet selected.
  cairo_rectangle(cr, r.x * scale + 1, r.y * scale + 1, ext.x_advance + 4, label_size + 3);
  cairo_fill(cr);
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_move_to(cr, r.x * scale + 3, r.y * scale + label_size + 1);
  cairo_show_text(cr, e.name);
}

bool make_sheet(const ArtImage& image, const engine::TextureData& texture, const std::string& file) {
  // Shrinks large images and never enlarges small ones: 4096 x 2048 gets 1600 / 4096 = 0.390625
  // and a sheet of 1600 x 800, while 512 x 512 stays as it is.
  const double scale = std::min(1.0, largest_sheet / std::max(image.width, image.height));
  const int w = int(image.width * scale), h = int(image.height * scale);
  cairo_surface_t* sheet = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
  cairo_t* cr = cairo_create(sheet);
  draw_checkerboard(cr, w, h);
  cairo_surface_t* picture = to_surface(texture);
  cairo_save(cr);
  // Maps texture pixels to sheet pixels from the texture's own size, so the picture fills the
  // sheet even if that size differs from the manifest's.
  cairo_scale(cr, scale * image.width / texture.width, scale * image.height / texture.height);
  cairo_set_source_surface(cr, picture, 0, 0);
  cairo_paint(cr);
  // Drops the picture's scale, which would otherwise stretch the outlines and labels as well.
  cairo_restore(cr);
  cairo_surface_destroy(picture);
  cairo_select_font_face(cr, "Andika", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
  cairo_set_font_size(cr, label_size);
  if (image.is_atlas())
    if (const AtlasTable* table = find_atlas_table(image.source.c_str()))
      for (const AtlasEntry& e : table->entries) outline_entry(cr, e, image.width, image.height, scale);
  cairo_destroy(cr);
  const bool ok = cairo_surface_write_to_png(sheet, file.c_str()) == CAIRO_STATUS_SUCCESS;
  cairo_surface_destroy(sheet);
  return ok;
}

}  // namespace

int main(int argc, char** argv) {
  std::string art_dir, gen_dir, out_dir;
  // Options come in pairs, and i + 1 < argc keeps the value inside argv. A last option without a
  // value is not read.
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string key = argv[i];
    if (key == "--art") art_dir = argv[i + 1];
    else if (key == "--gen") gen_dir = argv[i + 1];
    else if (key == "--out") out_dir = argv[i + 1];
  }
  if (art_dir.empty() || gen_dir.empty() || out_dir.empty()) {
    std::fprintf(stderr, "usage: dots-contact-sheet --art DIR --gen GEN_DIR --out DIR\n");
    return 2;
  }
  std::string error;
  const auto manifest = read_manifest(art_dir + "/images.txt", &error);
  if (!manifest) {
    std::fprintf(stderr, "dots-contact-sheet: %s\n", error.c_str());
    return 2;
  }
  std::filesystem::create_directories(out_dir);
  int failures = 0;
  // A failed sheet is reported and counted but does not stop the others; the exit code tells of it
  // at the end.
  for (const ArtImage& image : *manifest) {
    const std::string tex = gen_dir + "/" + image.bundle + "/" + image.path + ".tex";
    const auto texture = read_texture(tex);
    std::string name = image.path;
    // The path's folders become part of the name, so "interface.pak/buttonsb" is written as
    // "interface.pak_buttonsb.png" directly in the output folder.
    std::replace(name.begin(), name.end(), '/', '_');
    const std::string png = out_dir + "/" + name + ".png";
    if (!texture || !make_sheet(image, *texture, png)) {
      std::fprintf(stderr, "dots-contact-sheet: cannot make %s from %s\n", png.c_str(), tex.c_str());
      ++failures;
    }
  }
  return failures ? 1 : 0;
}

#include "lifecycle/assets_loader.h"

#include "engine/resources/resources.h"

namespace {
// Render-queue offsets that put the thumbnails and the rating picture above the menu dialogs.
constexpr int picture_queue_offset = 5;
// The coloured thumbnails lie over the white ones at the same place: they are drawn after them.
constexpr int coloured_thumbnail_offset = picture_queue_offset + 1;

// An own copy of a built-in material with one of the bundle's pictures as its texture.
engine::MaterialPtr material_with(const char* base, engine::TexturePtr texture, int queue_offset) {
  engine::MaterialPtr shared = engine::resources().material(base);
  auto m = shared ? std::make_shared<engine::Material>(*shared) : std::make_shared<engine::Material>();
  m->texture = std::move(texture);
  m->queue += queue_offset;
  m->changed();
  return m;
}
}  // namespace

void AssetsLoader::post_load() {
  check_entries({{"fon", Needed::picture}, {"rate", Needed::picture}});
  // The thumbnails are built-in pictures that may come after the first screen.
  mat_pages = material_with("mat/menu", engine::resources().texture("pages_c"), coloured_thumbnail_offset);
  mat_pagesw = material_with("mat/menu", engine::resources().texture("pages_w"), picture_queue_offset);
  mat_fon = material_with("mat/fon", asset_texture("fon"), 0);
  mat_rate = material_with("mat/menu", asset_texture("rate"), picture_queue_offset);
}

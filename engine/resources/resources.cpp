/*
 * Finds assets by path in two bundles and hands out shared objects made from their entries. A
 * lookup tries the cache of its kind, then the built-in bundle, then the later one, and caches the
 * result even when it is null. The later bundle may arrive while the program runs: until then
 * texture() gives out placeholders without pixels, which load_later() fills in place.
 * load_builtin() and set_builtin() both start from clear(), and take_arrivals() and
 * later_pictures_coming() pick up an awaited bundle.
 */
#include "engine/resources/resources.h"

#include <cstdio>
#include <filesystem>

#include "engine/assets/image_decode.h"
#include "engine/assets/mesh_file.h"
#include "engine/assets/texture_file.h"
#include "engine/core/app_control.h"
#include "engine/core/log.h"
#include "engine/render/change_counter.h"
#include "engine/resources/bundle_arrival.h"
#include "engine/resources/material_file.h"

namespace engine {
namespace {
const char* const builtin_bundle = "builtin.bndl";

// The prebaked glyphs' atlas, one level that is wanted whole: its file is unpacked at once and
// expanded in one pass, which finds any damage as it reads (rather than walking the file first to
// check it, which costs as much again).
std::optional<TextureData> read_glyph_atlas(const Bundle::Entry& entry) {
  const auto bytes = unpack_entry(entry);
  auto reader = bytes ? TextureReader::stream(PackedBytes::raw(bytes->bytes())) : std::nullopt;
  // More than one level is refused, since the buffer below has room for the first level only.
  if (!reader || reader->levels() != 1) return std::nullopt;
  TextureData atlas{reader->width(), reader->height(), reader->format(), {}};
  atlas.pixels.resize(std::size_t(atlas.width) * atlas.height * bytes_per_pixel(atlas.format));
  if (!reader->read_rows(atlas.pixels.data(), atlas.height)) return std::nullopt;
  return atlas;
}
}  // namespace

std::optional<std::vector<std::uint8_t>> read_whole_file(const std::string& path) {
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) return std::nullopt;
  std::vector<std::uint8_t> out;
  std::uint8_t buf[1 << 16];
  for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, f)) > 0;) out.insert(out.end(), buf, buf + n);
  // fread() returns 0 both at the end and on an error, so ferror() is what tells a complete file
  // from a cut one. An empty file gives an empty vector, not nullopt.
  const bool ok = !std::ferror(f);
  std::fclose(f);
  if (!ok) return std::nullopt;
  return out;
}

std::optional<Bundle> load_bundle_file(const std::string& path, const std::string& name) {
  std::string why;
  auto bytes = FileBytes::open(path, why);
  if (!bytes) {
    log_line("bundle " + name + " rejected: " + why);
    return std::nullopt;
  }
  auto b = Bundle::parse(std::move(bytes), &why);
  if (!b) log_line("bundle " + name + " rejected: " + why);
  return b;
}

MeshPtr mesh_from_entry(const Bundle::Entry* e) {
  if (!e || e->kind != EntryKind::mesh) return nullptr;
  const auto bytes = unpack_entry(*e);
  if (!bytes) return nullptr;
  std::string why;
  auto data = decode_mesh(bytes->data(), bytes->size(), &why);
  if (!data) {
    log_line("mesh " + e->name + " is damaged: " + why);
    return nullptr;
  }
  return Mesh::from_data(*data, e->name);
}

TexturePtr texture_from_entry(const std::shared_ptr<const Bundle>& bundle, std::string_view name) {
  const Bundle::Entry* e = bundle ? bundle->find(name) : nullptr;
  if (!e || (e->kind != EntryKind::texture && e->kind != EntryKind::png)) return nullptr;
  auto t = std::make_shared<Texture>();
  t->name = e->name;
  const auto kind = e->kind == EntryKind::texture ? EncodedPixels::Kind::texture_file : EncodedPixels::Kind::image_file;
  // No pixels are decoded here. The texture shares ownership of the bundle's file, so it can still
  // decode after clear() has dropped the bundle.
  t->encoded = EncodedPixels{kind, e->stored, bundle->file()};
  return t;
}

AudioClipPtr sound_from_entry(const Bundle::Entry* e, SoundDecoding decoding) {
  if (!e || e->kind != EntryKind::sound) return nullptr;
  const auto bytes = unpack_entry(*e);
  if (!bytes) return nullptr;
  const auto load = decoding == SoundDecoding::streamed ? load_streamed_clip : load_audio_clip;
  return load(e->name, bytes->data(), bytes->size());
}

bool Resources::load_builtin(const std::string& assets_dir) {
  clear();
  // load_later() builds its path from this, so it has to be set before the call below.
  assets_dir_ = assets_dir;
  std::error_code error;
  const bool later_here = std::filesystem::exists(assets_dir + "/" + later_bundle, error);
  // When the file is absent and nobody reports it on its way, load_later() is still called: it
  // logs the failure and leaves nothing awaited. The return value depends on the built-in bundle
  // alone.
  if (later_here || !bundle_still_coming(later_bundle, BundleWait::quietly))
    load_later();
  else
    later_awaited_ = true;
  auto b = load_bundle_file(assets_dir + "/" + builtin_bundle, builtin_bundle);
  if (!b) return false;
  builtin_ = std::make_shared<const Bundle>(std::move(*b));
  return true;
}

void Resources::load_later() {
  // Cleared first and whatever the outcome, so a bundle that fails to open is not tried again and
  // texture() stops making placeholders.
  later_awaited_ = false;
  if (auto b = load_bundle_file(assets_dir_ + "/" + later_bundle, later_bundle))
    later_ = std::make_shared<const Bundle>(std::move(*b));
  // Materials and other holders already share these Texture objects, so each is given its bytes in
  // place instead of being replaced. A name the bundle lacks, or a bundle that did not load,
  // leaves the placeholder without pixels.
  for (const TexturePtr& t : without_pixels_) {
    const TexturePtr found = texture_from_entry(later_, t->name);
    if (!found) continue;
    t->encoded = found->encoded;
    // The raised version makes the back end upload the texture again.
    ++t->version;
  }
  if (!without_pixels_.empty()) mark_visual_change();
  without_pixels_.clear();
}

void Resources::take_arrivals() {
  // Only once the first picture is out: where work beside the frames runs inline (the browser,
  // stepped runs), the fonts' bytes are unpacked here, and must not delay it.
  if (!first_picture_held())
    for (const auto& [path, font] : fonts_)
      if (font) font->take_bytes_when_ready();
  std::error_code error;
  if (later_awaited_ && std::filesystem::exists(assets_dir_ + "/" + later_bundle, error)) load_later();
}

bool Resources::later_pictures_coming() {
  take_arrivals();
  // Asking with on_screen tells the host that the player is waiting. Once the host no longer
  // reports the bundle as coming, it is loaded even if take_arrivals() did not see the file, which
  // ends the wait either way.
  if (later_awaited_ && !bundle_still_coming(later_bundle, BundleWait::on_screen)) load_later();
  return later_awaited_;
}

void Resources::set_builtin(Bundle bundle) {
  clear();
  builtin_ = std::make_shared<const Bundle>(std::move(bundle));
}

void Resources::clear() {
  builtin_.reset();
  later_.reset();
  later_awaited_ = false;
  without_pixels_.clear();
  meshes_.clear();
  textures_.clear();
  materials_.clear();
  sounds_.clear();
  fonts_.clear();
}

const Bundle::Entry* Resources::builtin_entry(std::string_view path) const { return builtin_ ? builtin_->find(path) : nullptr; }

// The built-in bundle wins when both have the path. The pointer leads into the bundle that holds
// the entry, so it must not be used after that bundle is gone.
const Bundle::Entry* Resources::entry(std::string_view path) const {
  const Bundle::Entry* e = builtin_entry(path);
  return e || !later_ ? e : later_->find(path);
}

MeshPtr Resources::mesh(std::string_view path) {
  if (auto it = meshes_.find(path); it != meshes_.end()) return it->second;
  MeshPtr m = mesh_from_entry(entry(path));
  // A null is stored too, so a damaged mesh is decoded and logged once rather than at each
  // request.
  meshes_.emplace(std::string(path), m);
  return m;
}

TexturePtr Resources::texture(std::string_view path) {
  if (auto it = textures_.find(path); it != textures_.end()) return it->second;
  // The bundle is chosen by the same precedence as in entry(), and is passed whole because the
  // texture needs its file as well as the entry.
  TexturePtr t = texture_from_entry(builtin_entry(path) ? builtin_ : later_, path);
  // While the later bundle is awaited, a path not found may still turn up in it. The placeholder
  // is cached like any other texture, so repeated requests share one object and it is listed for
  // load_later() once.
  if (!t && later_awaited_) {
    t = std::make_shared<Texture>();
    t->name = std::string(path);
    without_pixels_.push_back(t);
  }
  textures_.emplace(std::string(path), t);
  return t;
}

MaterialPtr Resources::material(std::string_view path) {
  if (auto it = materials_.find(path); it != materials_.end()) return it->second;
  MaterialPtr m;
  const Bundle::Entry* e = entry(path);
  const auto bytes = e && e->kind == EntryKind::material ? unpack_entry(*e) : std::nullopt;
  if (bytes) {
    MaterialSource src = parse_material(bytes->text(), std::string(path));
    for (const auto& p : src.problems) log_line("material " + std::string(path) + ": " + p);
    m = std::make_shared<Material>(std::move(src.material));
    // Going through texture() lets materials that name the same path share one texture, and gives
    // them a placeholder if the picture has yet to arrive.
    if (!src.texture_path.empty()) m->texture = texture(src.texture_path);
  }
  materials_.emplace(std::string(path), m);
  return m;
}

AudioClipPtr Resources::sound(std::string_view path) {
  if (auto it = sounds_.find(path); it != sounds_.end()) return it->second;
  AudioClipPtr c = sound_from_entry(entry(path));
  sounds_.emplace(std::string(path), c);
  return c;
}

FontPtr Resources::font(std::string_view path) {
  if (auto it = fonts_.find(path); it != fonts_.end()) return it->second;
  FontPtr f;
  const Bundle::Entry* e = entry(path);
  const bool font_here = e && e->kind == EntryKind::font;
  std::optional<Font::Prebaked> prebaked;
  const std::string name(path);
  const Bundle::Entry* table = entry(name + "/glyphs");
  const Bundle::Entry* atlas = entry(name + "/atlas");
  const auto table_bytes = table && table->kind == EntryKind::text ? unpack_entry(*table) : std::nullopt;
  // Either entry alone is enough to create `prebaked`; a part that is missing, of the wrong kind
  // or unreadable is left unset.
  if (table || atlas) {
    prebaked.emplace();
    if (table_bytes) prebaked->table = table_bytes->text();
    if (atlas && atlas->kind == EntryKind::texture) {
      prebaked->atlas = read_glyph_atlas(*atlas);
      const auto& bundle = builtin_entry(name + "/atlas") ? builtin_ : later_;
      prebaked->file = EncodedPixels{EncodedPixels::Kind::texture_file, atlas->stored, bundle->file()};
    }
  }
  // The font's own bytes are unpacked only when a glyph the build did not bake is needed; a font
  // entry refused as damaged still leaves the glyphs the build baked from it.
  Font::Source source;
  if (font_here) {
    source.size = e->stored.unpacked_size;
    // `e` points into a bundle, so the lambda holds that bundle to keep the entry valid for as
    // long as the font may unpack it, even after clear().
    source.unpack = [held = builtin_entry(path) ? builtin_ : later_, e]() -> std::optional<std::vector<std::uint8_t>> {
      const auto bytes = unpack_entry(*e);
      if (!bytes) return std::nullopt;
      return std::vector<std::uint8_t>(bytes->bytes().begin(), bytes->bytes().end());
    };
  }
  // A font can come from baked glyphs without a font entry, in which case `source` stays as
  // constructed. The result is null without asking Font only when there is neither.
  if (font_here || prebaked) f = Font::from_source(std::move(source), name, std::move(prebaked));
  fonts_.emplace(std::string(path), f);
  return f;
}

void Resources::let_go_of_read_bytes() const {
  if (builtin_ && builtin_->file()) builtin_->file()->let_go();
  if (later_ && later_->file()) later_->file()->let_go();
}

Resources& resources() {
  // Built on the first call, so code that runs during static initialisation can use it too.
  static Resources r;
  return r;
}

}  // namespace engine

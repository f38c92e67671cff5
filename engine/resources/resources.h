#pragma once
// Built-in resources by path ("menu.pak/menub", "mat/menu", "interface.pak/banka-white", ...), read
// from the bundle "builtin.bndl" beside the program, decoded on first use and shared afterwards.
// A missing resource, or one of another kind, is absent (null), never an error.
//
// The pictures the first screen does not show lie in a second bundle, "builtin_later.bndl" (which
// pictures go there is said by the art's table, assets/art/images.txt). Where every bundle is
// there from the start it is read with the first one. A host that fetches bundles while the game
// runs (the browser's) starts the game before it: a texture asked for meanwhile is handed out at
// once without pixels, and gets them (a new version) in the frame the bundle has arrived.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/bundles/bundle.h"
#include "engine/render/font.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/texture.h"

namespace engine {

// Decoding one bundle entry (the built-in bundle's or any other's). Null when absent, of another
// kind, or damaged (damage is logged once with the entry's name).
MeshPtr mesh_from_entry(const Bundle::Entry* e);
// A sound is decoded whole, or (the music) only checked and then decoded as it plays.
enum class SoundDecoding { whole, streamed };
AudioClipPtr sound_from_entry(const Bundle::Entry* e, SoundDecoding decoding = SoundDecoding::whole);
// A texture of the entry `name` of `bundle`, decoded when it is first drawn or read (the texture
// keeps the bundle's bytes alive until then). Null when there is no such texture entry.
TexturePtr texture_from_entry(const std::shared_ptr<const Bundle>& bundle, std::string_view name);

class Resources {
 public:
  // The file name of the bundle of later pictures.
  static constexpr const char* later_bundle = "builtin_later.bndl";

  // Reads `<assets_dir>/builtin.bndl`; false (logged) when it is missing or damaged: every lookup
  // then finds nothing. The later pictures are read too, or awaited when the host says they are on
  // their way; missing or damaged, they are logged and absent.
  bool load_builtin(const std::string& assets_dir);
  void set_builtin(Bundle bundle);
  void clear();

  // Once a frame: takes the later pictures when they have arrived, and gives their pixels to the
  // textures handed out before; once the first picture is out, gives the fonts their bytes when
  // they have been unpacked beside the frames. Does nothing when nothing is awaited.
  void take_arrivals();
  // True while the later pictures are still on their way (after take_arrivals()); also tells the
  // host that the player waits for them now.
  bool later_pictures_coming();

  const Bundle::Entry* entry(std::string_view path) const;
  MeshPtr mesh(std::string_view path);
  TexturePtr texture(std::string_view path);
  MaterialPtr material(std::string_view path);
  AudioClipPtr sound(std::string_view path);
  // One font per path for the whole run, so its glyphs are baked once. The glyphs the build baked
  // come from "<path>/glyphs" and "<path>/atlas" when the bundle has them; they are all the font
  // shows when its own entry is damaged.
  FontPtr font(std::string_view path);
  // What has been read of the built-in bundle (checked, decoded or copied) need not stay in
  // memory: anything read again comes back from the file.
  void let_go_of_read_bytes() const;

 private:
  void load_later();
  const Bundle::Entry* builtin_entry(std::string_view path) const;

  std::shared_ptr<const Bundle> builtin_;
  std::shared_ptr<const Bundle> later_;
  std::string assets_dir_;
  bool later_awaited_ = false;            // the host is still fetching the later bundle
  std::vector<TexturePtr> without_pixels_;  // handed out while it was awaited
  std::map<std::string, MeshPtr, std::less<>> meshes_;
  std::map<std::string, TexturePtr, std::less<>> textures_;
  std::map<std::string, MaterialPtr, std::less<>> materials_;
  std::map<std::string, AudioClipPtr, std::less<>> sounds_;
  std::map<std::string, FontPtr, std::less<>> fonts_;
};

Resources& resources();

// Reads a whole file; empty optional when it cannot be read.
std::optional<std::vector<std::uint8_t>> read_whole_file(const std::string& path);
// Reads and checks a bundle file; logs "bundle <name> rejected: <reason>" on failure.
std::optional<Bundle> load_bundle_file(const std::string& path, const std::string& name);

}  // namespace engine

#pragma once
// Built-in resources by path ("menu.pak/menub", "mat/menu", "interface.pak/banka-white", ...), read
// from the bundle "builtin.bndl" beside the program, decoded on first use and shared afterwards.
// A missing resource, or one of another kind, is absent (null), never an error.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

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
AudioClipPtr sound_from_entry(const Bundle::Entry* e);
// A texture of the entry `name` of `bundle`, decoded when it is first drawn or read (the texture
// keeps the bundle's bytes alive until then). Null when there is no such texture entry.
TexturePtr texture_from_entry(const std::shared_ptr<const Bundle>& bundle, std::string_view name);

class Resources {
 public:
  // Reads `<assets_dir>/builtin.bndl`; false (logged) when it is missing or damaged: every lookup
  // then finds nothing.
  bool load_builtin(const std::string& assets_dir);
  void set_builtin(Bundle bundle);
  void clear();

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
  std::shared_ptr<const Bundle> builtin_;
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

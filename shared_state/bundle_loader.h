#pragma once
// Loads one asset bundle by name from the assets folder and hands it to its subclass.
// A failed or rejected load is logged and leaves the loader as it was (still holding its previous
// bundle) and ready for the next request.
#include <initializer_list>
#include <memory>
#include <string>

#include "engine/bundles/bundle.h"
#include "engine/resources/bundle_arrival.h"
#include "engine/resources/resources.h"
#include "engine/scene/behaviour.h"

class BundleLoader : public engine::Behaviour {
 public:
  bool complete = false;         // a bundle has been loaded at least once
  bool pack_is_loading = false;  // a request is under way
  std::shared_ptr<const engine::Bundle> bundle;
  std::string bundle_name;       // file name of the bundle held
  std::string name_s;            // file name of the bundle being loaded
  // The last request failed (the file is missing or was rejected); cleared by the next success.
  bool failed = false;

  // The file name of the bundle wanted now.
  virtual std::string name() = 0;
  // Called once the wanted bundle is held (freshly loaded or already there).
  virtual void post_load() = 0;
  // Who waits while the bundle is still on its way: the player, unless the game can go on without it.
  virtual engine::BundleWait waiting() const { return engine::BundleWait::on_screen; }

  void start() override { load_bundle(); }
  // Starts the load task.
  void load_bundle();
  // One named entry of the held bundle, or null.
  const engine::Bundle::Entry* asset(std::string_view entry) const { return bundle ? bundle->find(entry) : nullptr; }
  // What a subclass needs of its bundle: an entry name and what it must be.
  enum class Needed { picture, sound };
  struct ExpectedEntry {
    const char* name;
    Needed what;
  };
  // Logs one line naming the expected entries that the held bundle lacks or holds as another kind:
  // a bundle that is whole but not the one the game wants. True when all are there.
  bool check_entries(std::initializer_list<ExpectedEntry> expected) const;
  // A texture of the held bundle, decoded when it is first drawn; null when there is none.
  engine::TexturePtr asset_texture(std::string_view entry) const { return engine::texture_from_entry(bundle, entry); }

 private:
  void finish_load();
};

#include "shared_state/bundle_loader.h"

#include "engine/core/device.h"
#include "engine/core/log.h"
#include "engine/resources/bundle_arrival.h"
#include "engine/resources/resources.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"

void BundleLoader::load_bundle() {
  if (bundle && bundle_name == name()) {
    post_load();
    return;
  }
  name_s = name();
  pack_is_loading = true;
  // The load task's request is the bundle file, mapped at once: it completes within its first
  // step, so the bundle is held in the frame that asked for it. A bundle still on its way is
  // waited for, a frame at a time, with the request under way meanwhile.
  auto self = handle<BundleLoader>();
  object().scene().start_task(this, [self]() -> engine::Wait {
    BundleLoader* loader = self.get();
    if (!loader) return engine::Wait::done();
    if (engine::bundle_still_coming(loader->name_s, loader->waiting())) return engine::Wait::frame();
    loader->finish_load();
    return engine::Wait::done();
  });
}

void BundleLoader::finish_load() {
  const std::string path = engine::device().assets_dir + "/" + name_s;
  auto loaded = engine::load_bundle_file(path, name_s);
  pack_is_loading = false;
  if (!loaded) {
    // Logged by the file reader; the bundle held before stays, and the next request works normally.
    failed = true;
    return;
  }
  failed = false;
  bundle.reset();  // the old bundle goes only once the new one is accepted
  bundle = std::make_shared<const engine::Bundle>(std::move(*loaded));
  bundle_name = name_s;
  complete = true;
  post_load();
  // The entries post_load checked and read need not stay in memory; a picture reads its bytes
  // again when it is uploaded.
  if (bundle) bundle->file()->let_go();
}

namespace {
bool fits(BundleLoader::Needed what, engine::EntryKind kind) {
  switch (what) {
    case BundleLoader::Needed::picture: return kind == engine::EntryKind::texture || kind == engine::EntryKind::png;
    case BundleLoader::Needed::sound: return kind == engine::EntryKind::sound;
  }
  return false;
}
}  // namespace

bool BundleLoader::check_entries(std::initializer_list<ExpectedEntry> expected) const {
  std::string wrong;
  for (const ExpectedEntry& e : expected) {
    const engine::Bundle::Entry* found = asset(e.name);
    if (found && fits(e.what, found->kind)) continue;
    wrong += std::string(wrong.empty() ? "" : ", ") + e.name + (found ? " (of another kind)" : "");
  }
  if (wrong.empty()) return true;
  engine::log_line("Bundle " + bundle_name + " does not hold what the game needs: " + wrong + " missing; left out");
  return false;
}

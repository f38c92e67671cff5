#pragma once
// The application's shared fields: the configuration, the loaders of the application bundle and
// of the page on screen, and the request for a rebuild. The application behaviour
// (lifecycle/appg.h) owns them and names them as its own: `appg::cfg` is `appg_state::cfg`.
#include <memory>

#include "engine/scene/handle.h"
#include "storage/config.h"

class AssetsLoader;
class PageLoader;

struct appg_state {
  static inline std::unique_ptr<Config> cfg;
  static inline engine::Handle<AssetsLoader> res;
  static inline engine::Handle<PageLoader> page;
  // Setting it makes the next frame rebuild the play screen.
  static inline bool recreate = true;
  // No page is on the play screen yet, or a new one is on its way (the page loader keeps it).
  static inline bool page_pending = true;
};

#pragma once
// What the browser host needs of the page around the canvas: its place and size, the language,
// the page's own progress and failure display, and the page's lifecycle.
#include <functional>
#include <string>

#include "engine/resources/bundle_arrival.h"

namespace engine::web {

struct CanvasRect {
  double left = 0, top = 0, width = 0, height = 0;  // CSS pixels from the window's top left
  double pixel_ratio = 1;                            // drawing-buffer pixels per CSS pixel
};
CanvasRect measure_canvas(const char* selector);
void show_system_pointer(const char* selector, bool visible);

// The browser's language as the game's code ("de-AT" -> "de"); "en" when it names none.
std::string browser_language();

// The page's own display: it hides its progress bar at the first frame and shows a message when
// the game cannot run. Both are optional on the page.
void tell_page_frame_presented(long frames);
void tell_page_failure(const std::string& message);
// The game stepped back from play (the browser's Back key): the page silences the sound and shows
// its "tap to play again" overlay, worded for the game's language slot, until the player taps it;
// then it calls the exported dots_play_again().
void tell_page_stepped_back(int language_slot);
// Whether the page's loader is still fetching the bundle file `name` (it then fetches it next);
// when the player waits for it, the page shows its loading screen until it is there.
bool bundle_still_arriving(const std::string& name, BundleWait wait);
// Opens `url` in a new tab that has no access back to the game's page.
void open_link_in_new_tab(const std::string& url);

// The page being hidden (another tab, the phone's home screen), shown again, or left (closed,
// reloaded, navigated away). The browser stops drawing frames for a hidden page, so these come
// straight from the browser's events, between frames.
class PageLifecycle {
 public:
  enum class Change { hidden, shown, left };
  explicit PageLifecycle(std::function<void(Change)> on_change);
  ~PageLifecycle();
  PageLifecycle(const PageLifecycle&) = delete;
  PageLifecycle& operator=(const PageLifecycle&) = delete;

  void changed(Change c) { on_change_(c); }

 private:
  std::function<void(Change)> on_change_;
};

}  // namespace engine::web

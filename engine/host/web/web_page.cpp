/*
 * Carries calls between the game and the JavaScript of the page around it. Outward, thin C++
 * functions convert their arguments and call the EM_JS bodies, which touch the DOM or call
 * optional hooks on Module. Inward, the page's lifecycle listeners call the exported function at
 * the end, which passes the change to the one PageLifecycle held in page_listener.
 */
#include "engine/host/web/web_page.h"

#include <emscripten.h>

#include <array>

#include "engine/host/web/browser_names.h"
#include "engine/host/web/page_export.h"

namespace engine::web {
namespace {

// The one lifecycle listener of the page; the browser's events reach it through the exported
// function below.
PageLifecycle* page_listener = nullptr;

// `out` must have room for five doubles. Shifting by 3 turns its byte address into a HEAPF64
// index: address 1024 becomes index 128, so left goes to 128 and the pixel ratio to 132. A missing
// canvas gives a rectangle of zeros.
EM_JS(void, measure_canvas_js, (const char* selector, double* out), {
  var canvas = document.querySelector(UTF8ToString(selector));
  var r = canvas ? canvas.getBoundingClientRect() : { left: 0, top: 0, width: 0, height: 0 };
  HEAPF64[(out >> 3) + 0] = r.left;
  HEAPF64[(out >> 3) + 1] = r.top;
  HEAPF64[(out >> 3) + 2] = r.width;
  HEAPF64[(out >> 3) + 3] = r.height;
  HEAPF64[(out >> 3) + 4] = window.devicePixelRatio || 1;
});

EM_JS(void, show_system_pointer_js, (const char* selector, int visible), {
  var canvas = document.querySelector(UTF8ToString(selector));
  if (canvas) canvas.style.cursor = visible ? "" : "none";
});

// `size` counts the closing zero byte, so a longer tag is cut to fit the buffer.
EM_JS(void, browser_language_js, (char* out, int size), {
  stringToUTF8(navigator.language || "", out, size);
});

EM_JS(void, tell_page_frame_presented_js, (double frames), {
  if (Module["onFramePresented"]) Module["onFramePresented"](frames);
});

EM_JS(void, tell_page_failure_js, (const char* message), {
  var text = UTF8ToString(message);
  if (Module["onGameFailure"]) Module["onGameFailure"](text);
  else console.error(text);
});

EM_JS(void, tell_page_stepped_back_js, (int language_slot), {
  if (Module["onSteppedBack"]) Module["onSteppedBack"](language_slot);
});

// A page without this hook answers 0, so the caller sees nothing still on its way.
EM_JS(int, bundle_still_arriving_js, (const char* name, int player_waits), {
  return Module["bundleStillArriving"] && Module["bundleStillArriving"](UTF8ToString(name), player_waits !== 0) ? 1 : 0;
});

// A new tab that gets no handle back to the game's page.
EM_JS(void, open_link_js, (const char* url), {
  var w = window.open(UTF8ToString(url), "_blank", "noopener,noreferrer");
  if (w) w.opener = null;
});

// Changes: 0 hidden, 1 shown, 2 left. A page put aside whole for a quick return (the browser's
// back-forward cache, event.persisted) is hidden, not left.
EM_JS(void, listen_to_page_js, (void), {
  var changed = function(change) { _dots_web_page_changed(change); };
  var listeners = {
    "pagehide": function(e) { changed(e.persisted ? 0 : 2); },
    "pageshow": function(e) { if (e.persisted) changed(1); }
  };
  var visibility = function() { changed(document.visibilityState === "hidden" ? 0 : 1); };
  Module["dotsPageListeners"] = { window: listeners, visibility: visibility };
  for (var name in listeners) window.addEventListener(name, listeners[name]);
  document.addEventListener("visibilitychange", visibility);
});

// The browser removes a listener only when given the same function object that was added, which is
// why they are stored on Module.
EM_JS(void, stop_listening_to_page_js, (void), {
  var listeners = Module["dotsPageListeners"];
  if (!listeners) return;
  for (var name in listeners.window) window.removeEventListener(name, listeners.window[name]);
  document.removeEventListener("visibilitychange", listeners.visibility);
  delete Module["dotsPageListeners"];
});

}  // namespace

CanvasRect measure_canvas(const char* selector) {
  std::array<double, 5> v{};
  measure_canvas_js(selector, v.data());
  // The order matches both the indices written by the script and the fields of CanvasRect.
  return {v[0], v[1], v[2], v[3], v[4]};
}

void show_system_pointer(const char* selector, bool visible) { show_system_pointer_js(selector, visible ? 1 : 0); }

std::string browser_language() {
  std::array<char, 64> tag{};
  browser_language_js(tag.data(), int(tag.size()));
  return language_code_of(tag.data());
}

void tell_page_frame_presented(long frames) { tell_page_frame_presented_js(double(frames)); }
void open_link_in_new_tab(const std::string& url) { open_link_js(url.c_str()); }

void tell_page_failure(const std::string& message) { tell_page_failure_js(message.c_str()); }
void tell_page_stepped_back(int language_slot) { tell_page_stepped_back_js(language_slot); }
bool bundle_still_arriving(const std::string& name, BundleWait wait) {
  return bundle_still_arriving_js(name.c_str(), wait == BundleWait::on_screen ? 1 : 0) != 0;
}

// A newer listener takes over from an existing one. The old browser listeners must go first:
// registering again overwrites the stored functions, after which the old ones could not be removed
// and each change would be reported twice.
PageLifecycle::PageLifecycle(std::function<void(Change)> on_change) : on_change_(std::move(on_change)) {
  if (page_listener) stop_listening_to_page_js();
  page_listener = this;
  listen_to_page_js();
}

PageLifecycle::~PageLifecycle() {
  // An object already replaced by a newer one must leave the newer one's listeners in place.
  if (page_listener != this) return;
  stop_listening_to_page_js();
  page_listener = nullptr;
}

}  // namespace engine::web

// Called from the script as _dots_web_page_changed; any number other than 0 or 1 counts as left.
// The same change can arrive twice in a row, as visibilitychange and pagehide may both report
// hidden, so on_change has to tolerate repeats.
DOTS_PAGE_EXPORT void dots_web_page_changed(int change) {
  using C = engine::web::PageLifecycle::Change;
  if (engine::web::page_listener) engine::web::page_listener->changed(change == 0 ? C::hidden : change == 1 ? C::shown : C::left);
}

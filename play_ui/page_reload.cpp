/*
 * Keeps one shared reload callback, set through the returned reference and called by reload_page.
 */
#include "play_ui/page_reload.h"

#include "engine/core/log.h"

namespace play_ui {

std::function<void()>& page_reload() {
  static std::function<void()> reload;
  return reload;
}

void reload_page() {
  if (page_reload()) page_reload()();
  else engine::log_line("no page loader to reload the page");
}

}  // namespace play_ui

// `dots` in a web browser: the game on the page's canvas, its data folder in the browser's
// IndexedDB, frames called by the browser. The page (web/loader.js) has put the first screen's
// bundles into /assets before this runs; the others arrive there while the game runs.
#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/audio/audio_output.h"
#include "engine/core/app_control.h"
#include "engine/core/device.h"
#include "engine/core/log.h"
#include "engine/core/url_opener.h"
#include "engine/host/openal/openal_audio.h"
#include "engine/host/web/page_export.h"
#include "engine/host/web/web_host.h"
#include "engine/host/web/web_page.h"
#include "engine/host/web/web_storage.h"
#include "engine/render/change_counter.h"
#include "engine/resources/bundle_arrival.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_dump.h"
#include "program/run_loop.h"
#include "program/screen_point.h"
#include "lifecycle/boot.h"
#include "menus/menu_openers.h"
#include "promo/promo_install.h"
#include "puzzle/page_loader.h"
#include "shared_state/appg_state.h"
#include "storage/share_config.h"

namespace {

constexpr const char* data_folder = "/data";
constexpr const char* assets_folder = "/assets";
constexpr float css_pixels_per_inch = 96;

struct Game {
  std::unique_ptr<engine::web::WebHost> host;
  engine::Scene scene;
  program::LoopLimits limits;
  long frames = 0;
  bool over = false;
  bool stepped_back = false;  // Back was pressed: the page's overlay waits for a tap
};
Game* game = nullptr;  // lives until the page goes
// The saved files are back, or the browser has no database and they last for this visit only.
bool storage_ready = false;

// The page is left: save (the behaviours' quit), no more frames, the last one stays on the canvas.
void quit_game() {
  if (game->over) return;
  game->over = true;
  game->scene.notify_quit();
  game->host->stop();
  engine::log_line("web: the game has quit");
}

// A web page cannot close itself: Back saves and pauses the game, and the page shows its overlay
// until a tap brings the player back (dots_play_again below).
void step_back() {
  engine::clear_quit_request();
  game->stepped_back = true;
  game->scene.notify_pause(true);
  engine::log_line("web: stepped back; waiting for a tap to play again");
  engine::web::tell_page_stepped_back(ShareConfig::lang());
}

// While the overlay is shown the game stands still; it still follows the window's size, and the
// input meant for the overlay never reaches it.
void follow_the_window() {
  std::vector<engine::HostEvent> events;
  game->host->poll(events);
  for (const auto& e : events)
    if (e.kind == engine::HostEvent::Kind::resize) program::apply_host_event(e, game->scene, engine::input());
}

bool frame() {
  if (game->stepped_back) {
    follow_the_window();
    return true;
  }
  if (program::run_frame(*game->host, game->scene, engine::input(), game->limits, game->frames)) return true;
  if (engine::quit_requested()) {
    step_back();
    return true;
  }
  quit_game();
  return false;
}

void on_lifecycle(const engine::HostEvent& e) {
  if (game->over) return;
  // Stepped back, the game is paused already: only leaving the page matters then.
  if (game->stepped_back && e.kind != engine::HostEvent::Kind::quit) return;
  if (!program::apply_host_event(e, game->scene, engine::input())) quit_game();
}

// Boots the game once both the canvas and the saved files are ready, whichever comes last: the
// browser answers about its storage later, or at once when it has no database to offer.
void start_when_ready() {
  if (!game || !storage_ready) return;
  menus::install();
  ads::install();
  lifecycle::boot(game->scene, lifecycle::BootOptions{});
  program::begin_loop(game->scene);
  game->host->on_lifecycle(on_lifecycle);
  game->host->run(frame);
}

std::string& hook_answer() {
  static std::string answer;
  return answer;
}

}  // namespace

int main() {
  engine::Device& dev = engine::device();
  dev.language = engine::web::browser_language();
  dev.tv = false;
  dev.data_dir = data_folder;
  dev.assets_dir = assets_folder;
  // The page fetches the music and the other pages while the game runs.
  engine::set_bundle_arrival(engine::web::bundle_still_arriving);
  // Finished pictures stay in the game's own storage, beside the saves. Handing them to a grown-up
  // (a download behind the grown-ups' gate) is still to come: it starts from
  // dots_kept_pictures_for_grown_ups() below.
  dev.pictures_dir = std::string(data_folder) + "/pictures";
  // The configuration loads at boot, so the game starts once the saved files are back; the
  // browser reads them while the canvas is made ready below.
  engine::web::open_browser_storage(data_folder, [](bool) {
    storage_ready = true;
    start_when_ready();
  });

  std::string why;
  auto host = engine::web::WebHost::create(why);
  if (!host) {
    engine::log_line("web: " + why);
    engine::web::tell_page_failure(why);
    return 0;
  }
  engine::set_url_opener(engine::web::open_link_in_new_tab);
  dev.width = host->pixel_width();
  dev.height = host->pixel_height();
  dev.dpi = float(css_pixels_per_inch * host->pixel_ratio());
  // The browser's Web Audio, through emscripten's OpenAL. Browsers hold sound back until the first
  // click, touch or key; emscripten resumes it then by itself.
  engine::set_audio_output(engine::open_openal_audio());
  game = new Game;
  game->host = std::move(host);
  start_when_ready();
  return 0;
}

// The player tapped the page's overlay: the game goes on where it stood.
DOTS_PAGE_EXPORT void dots_play_again() {
  if (!game || game->over || !game->stepped_back) return;
  game->stepped_back = false;
  game->scene.notify_pause(false);
  engine::mark_visual_change();
  engine::log_line("web: playing again");
}

// Hooks for the page's tests (Module.ccall). Each answer stays valid until the next call.
//
// Where the object named by `path` (as in the scripts' `point`) is: JSON {"x", "y"} in canvas
// pixels from the bottom left, with the canvas's "width" and "height"; "null" when it is not there.
DOTS_PAGE_EXPORT const char* dots_debug_point(const char* path) {
  const engine::Device& dev = engine::device();
  std::optional<engine::Vec2> at;
  if (game) at = program::screen_point_of(game->scene, path, 1, dev.width, dev.height);
  hook_answer() = at ? "{\"x\": " + std::to_string(at->x) + ", \"y\": " + std::to_string(at->y) +
                           ", \"width\": " + std::to_string(dev.width) + ", \"height\": " + std::to_string(dev.height) + "}"
                     : "null";
  return hook_answer().c_str();
}

// Opens page `number` as the pages menu does.
DOTS_PAGE_EXPORT void dots_debug_open_page(int number) {
  if (PageLoader* loader = appg_state::page.get()) loader->load(number);
}

// The preferences store as JSON, as --dump-prefs writes it.
DOTS_PAGE_EXPORT const char* dots_debug_prefs() {
  hook_answer() = lifecycle::dump_prefs_json();
  return hook_answer().c_str();
}

// The scene as JSON, as --dump-scene writes it.
DOTS_PAGE_EXPORT const char* dots_debug_scene() {
  hook_answer() = game ? engine::dump_scene_json(game->scene, game->frames) : "null";
  return hook_answer().c_str();
}

// The finished pictures kept in the game's storage, as JSON [{"name", "bytes"}, ...] sorted by name.
// This is where the grown-ups' download behind the gate will start from; the page's tests read it
// today.
DOTS_PAGE_EXPORT const char* dots_kept_pictures_for_grown_ups() {
  std::vector<std::pair<std::string, std::uintmax_t>> pictures;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(engine::device().pictures_dir, error))
    if (entry.is_regular_file(error) && entry.path().extension() == ".png")
      pictures.emplace_back(entry.path().filename().string(), entry.file_size(error));
  std::sort(pictures.begin(), pictures.end());
  std::string json = "[";
  for (const auto& [name, bytes] : pictures)
    json += std::string(json.size() > 1 ? ", " : "") + "{\"name\": \"" + name + "\", \"bytes\": " + std::to_string(bytes) + "}";
  hook_answer() = json + "]";
  return hook_answer().c_str();
}

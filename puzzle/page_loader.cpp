#include "puzzle/page_loader.h"

#include "engine/core/app_control.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/resources/resources.h"
#include "engine/scene/scene.h"
#include "puzzle/lib.h"
#include "puzzle/page_digest_check.h"
#include "puzzle/page_regions.h"
#include "puzzle/page_text.h"
#include "shared_state/app_cache.h"
#include "shared_state/appg_state.h"
#include "shared_state/gl.h"
#include "switches/setgg.h"
#include "storage/config.h"

namespace {

constexpr const char* digest_entry = "crc";
constexpr float dot_depth = 0;  // every dot of the dot file lies on the picture plane

bool valid_page(int p) { return p >= PageLoader::first_page && p <= PageLoader::last_page; }

}  // namespace

void PageLoader::load(int p) {
  page = p == -1 && appg_state::cfg ? appg_state::cfg->get_page() : p;
  destroyed_v = true;
  appg_state::page_pending = true;
}

std::string PageLoader::bundle_file(int p) {
  const std::string number = std::to_string(p);
  return "page" + (p >= 0 && p < 10 ? "0" + number : number) + ".bndl";
}

void PageLoader::start() { request_page(); }

void PageLoader::update() {
  // What the page built has had its first frame (those come before this one's): show the screen.
  if (first_picture_after_frame_ >= 0 && engine::time().frame_count > first_picture_after_frame_) {
    first_picture_after_frame_ = -1;
    engine::release_first_picture();
  }
  if (gl::dots_effect_start) {
    effect_timer += engine::time().delta_time;
    if (effect_timer > effect_seconds) {
      gl::dots_effect_start = false;
      effect_timer = 0;
    }
  }
  if (pack_is_loading) return;
  if (waiting_) {
    // The request ended without the bundle: the file is missing or was rejected (logged by the
    // reader). A request overtaken by another page is simply made again for the page wanted now.
    waiting_ = false;
    if (name_s == name()) show_empty_page("its bundle " + name_s + " could not be read");
    else request_page();
    return;
  }
  if (destroyed_v && !menu_on_screen()) request_page();
}

void PageLoader::on_destroy() {
  appg_state::page_pending = true;
  if (bundle && l::page_bundle() == bundle.get()) l::set_page_bundle(nullptr);
}

void PageLoader::request_page() {
  if (!valid_page(page)) {
    show_empty_page("there is no such page");
    return;
  }
  waiting_ = true;
  load_bundle();
}

bool PageLoader::menu_on_screen() const {
  const engine::Object* menu = object().scene().find("menu");
  return menu && menu->child_count() > 0;
}

void PageLoader::log_page(const std::string& what) const {
  engine::log_line("page " + std::to_string(page) + ": " + what);
}

void PageLoader::clear_page() {
  for (const auto& child : object().children()) object().scene().destroy(*child);
  lib::level_bg(0, true);
  gl::reset_colors = true;
  destroyed_v = false;
  appg_state::page_pending = false;
  gl::last_dot_selected = 0;
  gl::error_count = 0;
  gl::total_dots = -1;
}

void PageLoader::show_empty_page(const std::string& reason) {
  clear_page();
  log_page(reason + "; the page stays empty");
  show_first_picture_next_frame();
}

void PageLoader::show_first_picture_next_frame() {
  if (engine::first_picture_held()) first_picture_after_frame_ = engine::time().frame_count;
}

void PageLoader::post_load() {
  waiting_ = false;
  if (bundle_name != name()) {
    // The bundle that arrived was asked for before the page changed: keep the request open and
    // fetch the page wanted now.
    request_page();
    return;
  }
  l::set_page_bundle(bundle.get());
  clear_page();
  show_first_picture_next_frame();  // the page as built, or empty
  const auto digest = puzzle::text_entry(asset(digest_entry));
  const std::string problem = puzzle::digest_problem(setgg::PRODUCT_ID("none"), page,
                                                     digest ? std::optional(digest->text()) : std::nullopt);
  if (!problem.empty()) {
    log_page(problem + "; the page stays empty");
    return;
  }
  load_page(object(), page);
}

void PageLoader::page_cache() {
  app_cache::tex_level_s1 = asset_texture("s1p2k");
  app_cache::tex_level_s2 = asset_texture("s2p2k");
  app_cache::tex_level_s3 = asset_texture(outline_picture);
}

void PageLoader::load_page(engine::Object& r, int p) {
  if (!bundle) return;
  std::string problem = "the bundle has no dot file";
  std::optional<std::vector<puzzle::DotRecord>> dots;
  if (const auto text = puzzle::text_entry(asset(dot_file))) dots = puzzle::parse_dot_file(text->text(), problem);
  if (!dots) {
    log_page(problem + "; the page stays empty");
    return;
  }
  puzzle::CheckedRegions regions = puzzle::checked_regions(*bundle);
  for (const auto& why : regions.problems) log_page(why);

  page_cache();
  appg_state::cfg->set_page(p);
  gl::total_dots = int(dots->size());
  for (const puzzle::DotRecord& d : *dots) create_dot_f(r, d.index, gl::total_dots, d.x, d.y, dot_depth);
  for (const puzzle::CheckedRegion& region : regions.regions)
    create_page_element_f(r, region.mesh_name, region.number);
  // The page is built: what was read of its file need not stay in memory.
  bundle->file()->let_go();
}

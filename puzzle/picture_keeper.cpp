/*
 * Each frame update() first collects a finished background write, then, if a picture is wanted,
 * checks that the page is still painted and that its regions show their colours, and only then
 * calls keep(). keep() draws in the calling frame and hands encoding and writing to a background
 * task, whose Written result returns through writing_ and is logged by report(). A request made
 * while a write is running stays in waiting_ until that write has been collected.
 */
#include "puzzle/picture_keeper.h"

#include <algorithm>
#include <cfloat>
#include <cstdio>
#include <ctime>
#include <string_view>

#include "engine/core/device.h"
#include "engine/core/log.h"
#include "engine/files/files.h"
#include "engine/render/picture_output.h"
#include "engine/render/renderer.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "puzzle/page_element.h"
#include "puzzle/play_mode.h"
#include "shared_state/appg_state.h"
#include "storage/config.h"

namespace {

constexpr const char* outline_object = "bg-level";  // the finished outline, over the regions

// How the mode reads in a file name.
constexpr std::string_view mode_words[] = {"", "numbers", "letters", "colouring", "backwards", "counting-on", "sums"};

// The world rectangle the outline's plane covers: the picture area.
bool outline_area(const engine::Object& outline, engine::Vec2& centre, engine::Vec2& size) {
  const auto* r = outline.get<engine::MeshRenderer>();
  if (!r || !r->mesh || r->mesh->positions.empty()) return false;
  // The bounds start inverted, so the first vertex sets all four. Corners at (-4, -3) and (4, 5)
  // give centre (0, 1) and size (8, 8).
  float x0 = FLT_MAX, y0 = FLT_MAX, x1 = -FLT_MAX, y1 = -FLT_MAX;
  for (const engine::Vec3& p : r->mesh->positions) {
    const engine::Vec3 w = outline.world_matrix().transform_point(p);
    x0 = std::min(x0, w.x), x1 = std::max(x1, w.x), y0 = std::min(y0, w.y), y1 = std::max(y1, w.y);
  }
  centre = {(x0 + x1) / 2, (y0 + y1) / 2};
  size = {x1 - x0, y1 - y0};
  // A plane seen edge-on has no width or height to draw and is refused; centre and size are
  // already overwritten by then.
  return size.x > 0 && size.y > 0;
}

std::vector<const PageElement*> regions(const engine::Object& level) {
  std::vector<const PageElement*> out;
  // Only direct children count, and those already marked for destruction are left out.
  for (const auto& child : level.children())
    if (const auto* el = child->get<PageElement>(); el && !child->pending_destroy()) out.push_back(el);
  return out;
}

}  // namespace

namespace puzzle {

std::string picture_name(int page, int mode, long long seconds_since_epoch) {
  const std::time_t t = std::time_t(seconds_since_epoch);
  std::tm local{};
  localtime_r(&t, &local);
  char when[32];
  std::strftime(when, sizeof when, "%Y-%m-%d-%H%M", &local);
  // Modes start at 1, so slot 0 is blank and never used: mode 5 reads "counting-on", while 0 or 7
  // falls back to "mode".
  const std::string_view words = mode >= 1 && mode < int(std::size(mode_words)) ? mode_words[mode] : "mode";
  char name[96];
  // A string_view need not end in a zero byte, so its length is passed along. Page 7 becomes
  // "page07", page 120 stays "page120".
  std::snprintf(name, sizeof name, "page%02d-%.*s-%s", page, int(words.size()), words.data(), when);
  return name;
}

std::string free_picture_path(const std::string& folder, const std::string& name) {
  std::string path = folder + "/" + name + ".png";
  // With "a.png" and "a-2.png" present the result is "a-3.png". Nothing reserves the name until
  // the file is written.
  for (int n = 2; engine::files::exists(path); ++n) path = folder + "/" + name + "-" + std::to_string(n) + ".png";
  return path;
}

}  // namespace puzzle

bool PictureKeeper::page_painted(const engine::Object& level) {
  const auto els = regions(level);
  // The configuration is tested before the lambda uses it, and the empty test is needed because
  // all_of is true for an empty list.
  return appg_state::cfg && !els.empty() && std::all_of(els.begin(), els.end(), [](const PageElement* el) {
    return appg_state::cfg->get_color_state(el->num);
  });
}

void PictureKeeper::update() {
  if (writing_now_) {  // one picture at a time, so that each takes the first free name when it is its turn
    if (!writing_.ready()) return;
    writing_now_ = false;
    report(writing_.take());
  }
  if (!waiting_) return;
  const auto els = regions(object());
  if (!page_painted(object())) {  // a region was wiped, or the page went, before the picture was taken
    waiting_ = false;
    return;
  }
  // waiting_ stays set here, so the test is repeated next frame.
  if (!std::all_of(els.begin(), els.end(), [](const PageElement* el) { return el->shows_its_colour(); })) return;
  // Cleared before keep(), so a picture that fails is logged once and not tried again every frame.
  waiting_ = false;
  keep();
}

void PictureKeeper::report(const Written& written) {
  const std::string page = "pictures: the finished page " + std::to_string(written.page);
  engine::log_line(written.error.empty() ? page + " is kept in " + written.path : page + " is not kept: " + written.error);
}

void PictureKeeper::keep() {
  Written written;
  written.page = appg_state::cfg->get_page();
  // Logs at once and leaves writing_now_ false, as no background work has begun.
  const auto fail = [&written](const std::string& why) {
    written.error = why;
    report(written);
  };
  engine::PictureOutput* output = engine::picture_output();
  const engine::Scene* scene = engine::Scene::active();
  const engine::Object* outline = scene ? scene->find(outline_object) : nullptr;
  if (!output) return fail("nothing here draws pictures");
  if (engine::device().pictures_dir.empty()) return fail("there is no folder for pictures");
  engine::PictureRequest request;
  if (!outline || !outline_area(*outline, request.centre, request.size)) return fail("the page has no outline");
  request.width = picture_width;
  request.objects.push_back(outline);
  for (const PageElement* el : regions(object())) request.objects.push_back(&el->object());

  std::string error;
  engine::PngWork encode = output->draw_png(*scene, request, error);
  if (!encode) return fail(error);
  written.path = puzzle::free_picture_path(
      engine::device().pictures_dir, puzzle::picture_name(written.page, appg_state::cfg->mode(), std::time(nullptr)));
  // The task owns a copy of written and the moved encoder, so it touches no member of the keeper
  // while frames go on.
  writing_ = engine::Background([written, encode = std::move(encode)]() mutable {
    const std::vector<std::uint8_t> png = encode();
    const std::string_view bytes(reinterpret_cast<const char*>(png.data()), png.size());
    if (png.empty()) written.error = "the picture could not be encoded";
    else if (!engine::files::write_file_atomic(written.path, bytes, written.error) && written.error.empty())
      written.error = "cannot write " + written.path;
    return written;
  });
  writing_now_ = true;
}

/*
 * Defines the shared fields of glg and gl with their starting values, and the functions that read
 * the pointer or draw from the shuffle bags. The two reset() functions repeat the starting values
 * by hand, so a field added or changed here needs the same change there. gl::reset() calls
 * glg::reset(), so it restores both sets. The bags start empty and, except for AD_INT, are filled
 * by their first draw.
 */
#include "shared_state/glg.h"

#include "engine/input/input.h"
#include "shared_state/app_cache.h"
#include "shared_state/gl.h"
#include "shared_state/shuffle_bag.h"

namespace {
// Where a link points before anything sets it; overwritten before any use.
const char* const maker_site = "https://dots.example.org";
}  // namespace

glg::Input glg::input = glg::Input::Mouse;
glg::Device glg::device = glg::Device::None;
float glg::time = 0;
bool glg::delete_menu = false;
std::string glg::url = maker_site;
bool glg::url_rate = false;
int glg::kids_protect_attempt = 1;
int glg::admenu = 0;
bool glg::lock_back = false;
bool glg::screenshot = false;
float glg::posx = 0, glg::posy = 0;
std::vector<int> glg::AD_INT, glg::KIDS_PROTECT, glg::DOTS_SOUND;

const std::string glg::def::p = "menu.pak/default/";
const engine::Color glg::def::fg{1, 1, 1, 1};
const engine::Color glg::def::bg{0.1098f, 0.549f, 0.6196f, 1};
const engine::Color glg::def::redfg{0.9607f, 0.9607f, 0.8901f, 1};
const engine::Color glg::def::redbg{0.9098f, 0.3058f, 0.1333f, 1};
const engine::Color glg::def::b1fg{0.9607843f, 0.9647059f, 0.8901961f, 1};
const engine::Color glg::def::b1bg{0.78039217f, 0.43137255f, 0.1254902f, 1};
// Statics in one file are initialised in order, so this copy has to stay below b1fg.
const engine::Color glg::def::b2fg = glg::def::b1fg;
const engine::Color glg::def::b2bg{0.7764706f, 0.14117648f, 0.2784314f, 1};

namespace {
// Callers pass this to read the pointer without moving the controller cursor.
constexpr float read_only = -1;
}  // namespace

float glg::cursor_x(float pos) {
  // The value is stored under every input kind but returned only under Controller: cursor_x(200)
  // with the mouse keeps 200 in posx and returns the mouse position. A coordinate of exactly -1
  // cannot be stored.
  if (pos != read_only) posx = pos;
  return input == Input::Controller ? posx : engine::input().pointer().position.x;
}

float glg::cursor_y(float pos) {
  if (pos != read_only) posy = pos;
  return input == Input::Controller ? posy : engine::input().pointer().position.y;
}

// With min 1 the nine values run out before a refill; with min 3 a bag down to two values is
// thrown away and filled afresh, so those two are missed in that cycle.
int glg::GET_KIDS_PROTECT(int min) { return shared_state::draw_from_bag(KIDS_PROTECT, min, {9, 8, 7, 6, 5, 4, 3, 2, 1}); }

int glg::GET_PROJECT_AD(int min) {
  // The cross-promotion refills this bag with its own list; an empty bag has nothing to give.
  if (AD_INT.empty() || int(AD_INT.size()) < min) return -1;
  // The test above covers both refill conditions of draw_from_bag, so the empty refill list is
  // never used and the draw has an element to take.
  return shared_state::draw_from_bag(AD_INT, min, {});
}

int glg::get_sound_index() { return shared_state::draw_from_bag(DOTS_SOUND, 1, {0, 1, 2, 3}); }

engine::AudioClipPtr glg::get_sound() {
  // The order matches the indices 0 to 3 from get_sound_index(). Pointers let one clip be picked
  // without copying the four cache entries.
  const engine::SoundOnDemand* clips[] = {&app_cache::snd_dot1, &app_cache::snd_dot2, &app_cache::snd_dot3, &app_cache::snd_dot4};
  return *clips[get_sound_index()];
}

void glg::reset() {
  input = Input::Mouse;
  device = Device::None;
  time = 0;
  delete_menu = false;
  url = maker_site;
  url_rate = false;
  kids_protect_attempt = 1;
  admenu = 0;
  lock_back = false;
  screenshot = false;
  posx = posy = 0;
  // The emptied bags refill at their next draw, but AD_INT gives -1 until its list is set again.
  AD_INT.clear();
  KIDS_PROTECT.clear();
  DOTS_SOUND.clear();
}

int gl::total_dots = -1;
std::uint64_t gl::last_dot_selected = 0;
int gl::error_count = 0;
int gl::colored_pages_number = 0;
bool gl::dots_effect_start = false;
int gl::offset = 0;
bool gl::reset_colors = false;
int gl::color_selected = -1;
std::int32_t gl::color = -1;  // all four bytes 255
bool gl::brush_clean = true;
const engine::Color gl::effect_base{0.91764706f, 0.91764706f, 0.91764706f, 1};
std::vector<int> gl::DOTS_COLOR;

int gl::GET_DOTS_COLOR(int min) { return shared_state::draw_from_bag(DOTS_COLOR, min, {0, 1, 2, 3}); }

void gl::reset() {
  glg::reset();
  total_dots = -1;
  last_dot_selected = 0;
  error_count = 0;
  colored_pages_number = 0;
  dots_effect_start = false;
  offset = 0;
  reset_colors = false;
  color_selected = -1;
  color = -1;
  brush_clean = true;
  DOTS_COLOR.clear();
}

#include "puzzle/lib.h"

#include <array>

#include "engine/scene/scene.h"
#include "shared_state/app_cache.h"
#include "shared_state/appg_state.h"
#include "shared_state/gl.h"
#include "storage/config.h"
#include "toolkit/atlas/atlas_s0.h"
#include "toolkit/atlas/atlas_s1p4k.h"
#include "toolkit/atlas/atlas_s2p4k.h"
#include "toolkit/atlas/atlas_s3p1k.h"

namespace lib {
namespace {

constexpr int colouring_only = 3;
constexpr int max_dots = 33;
constexpr int sheet_frames = 16;  // line pictures on each of the two sheets

// The last dot shown for a page of n = 0..33 dots, at difficulties 1 and 2.
constexpr std::array<int, max_dots + 1> last_dot_every_second{
    0, 1, 1, 3, 3, 5, 5, 7, 7, 9, 9, 11, 11, 13, 13, 15, 15, 17, 17, 19, 19, 21, 21, 23, 23, 25, 25, 27, 27, 29, 29, 31, 31, 33};
constexpr std::array<int, max_dots + 1> last_dot_every_third{
    0, 1, 1, 1, 4, 4, 4, 7, 7, 7, 10, 10, 10, 13, 13, 13, 16, 16, 16, 19, 19, 19, 22, 22, 22, 25, 25, 25, 28, 28, 28, 31, 31, 31};

constexpr std::array<const AtlasRect*, 2 * sheet_frames> line_frames{
    &a_s1p4k::p1,  &a_s1p4k::p2,  &a_s1p4k::p3,  &a_s1p4k::p4,  &a_s1p4k::p5,  &a_s1p4k::p6,  &a_s1p4k::p7,
    &a_s1p4k::p8,  &a_s1p4k::p9,  &a_s1p4k::p10, &a_s1p4k::p11, &a_s1p4k::p12, &a_s1p4k::p13, &a_s1p4k::p14,
    &a_s1p4k::p15, &a_s1p4k::p16, &a_s2p4k::p17, &a_s2p4k::p18, &a_s2p4k::p19, &a_s2p4k::p20, &a_s2p4k::p21,
    &a_s2p4k::p22, &a_s2p4k::p23, &a_s2p4k::p24, &a_s2p4k::p25, &a_s2p4k::p26, &a_s2p4k::p27, &a_s2p4k::p28,
    &a_s2p4k::p29, &a_s2p4k::p30, &a_s2p4k::p31, &a_s2p4k::p32};

}  // namespace

int last_dot() {
  const int n = gl::total_dots;
  if (n < 0) return -1;
  if (n > max_dots) return n;  // the page files never hold more; the tables end at 33
  switch (appg_state::cfg ? appg_state::cfg->difficulty() : 0) {
    case 1: return last_dot_every_second[std::size_t(n)];
    case 2: return last_dot_every_third[std::size_t(n)];
    default: return n;
  }
}

bool dots_complete() {
  const int last = last_dot();
  return last >= 0 && appg_state::cfg && appg_state::cfg->get_dot() >= last;
}

bool painting_open() { return (appg_state::cfg && appg_state::cfg->mode() == colouring_only) || dots_complete(); }

const AtlasRect& dots_level_uv(int num) {
  if (num >= 1 && num <= 2 * sheet_frames) return *line_frames[std::size_t(num - 1)];
  if (num == max_dots) return a_s3p1k::kontur;
  return a_s0::p0;
}

void level_bg(int texture, bool def) {
  engine::Scene* scene = engine::Scene::active();
  engine::Object* bg = scene ? scene->find("bg-level") : nullptr;
  if (!bg) return;
  // Nothing joined yet shows the empty picture itself, rather than an empty texel of the first
  // line sheet: the same on screen, and the sheet is not decoded before the first dot needs it.
  if (def || texture < 1) {
    l::chTex(*bg, app_cache::tex_level_void);
    return;
  }
  const int last = last_dot();
  if (last >= 0 && texture >= last) {
    l::chTex(*bg, app_cache::tex_level_s3);
    l::uv_qremap(*bg, dots_level_uv(max_dots));
    return;
  }
  l::chTex(*bg, texture > sheet_frames ? app_cache::tex_level_s2 : app_cache::tex_level_s1);
  l::uv_qremap(*bg, dots_level_uv(texture));
}

}  // namespace lib

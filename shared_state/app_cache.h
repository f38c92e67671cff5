#pragma once
// The application's resource cache: the materials, meshes, textures, sounds and fonts that every
// part of the play screen and the menus draws with. The application (lifecycle/app.h) fills it at
// every build of the play screen and names it as its own: `app::mat_menu` is `app_cache::mat_menu`.
#include "engine/render/font.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/texture.h"
#include "engine/resources/sound_on_demand.h"

// A font of the resource cache: the glyphs, shared by every copy, and the material that draws them,
// each copy its own (colour, render queue).
struct CachedFont {
  engine::FontPtr glyphs;
  engine::MaterialPtr material;
};

struct app_cache {
  static inline engine::MaterialPtr mat_modes, mat_settings, mat_math, mat_pages;
  static inline engine::MeshPtr mesh_dot, mesh_dotmath;
  static inline engine::TexturePtr tex_level_void, tex;
  static inline engine::MaterialPtr mat_menu, mat_menu2, mat_menu3, mat_menu4, mat_ad, mat_but, mat_dots;
  static inline engine::SoundOnDemand snd_banka, snd_button, snd_dot1, snd_dot2, snd_dot3, snd_dot4, snd_finish,
      snd_scena;
  // Black labels' base, dot labels, menu texts and the menu texts drawn above them.
  static inline CachedFont fnt_def, fnt_game, fnt_menu, fnt_menu2;
  static inline engine::TexturePtr tex_level_s1, tex_level_s2, tex_level_s3;
};

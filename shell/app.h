#pragma once
// This game's application: its resource cache and its play screen.
#include "engine/audio/audio_clip.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/font.h"
#include "engine/render/texture.h"
#include "shell/appg.h"

// A font of the resource cache: the glyphs, shared by every copy, and the material that draws them,
// each copy its own (colour, render queue).
struct CachedFont {
  engine::FontPtr glyphs;
  engine::MaterialPtr material;
};

class app : public appg {
 public:
  // The resource cache, refilled at every build of the play screen.
  static inline engine::MaterialPtr mat_modes, mat_settings, mat_math, mat_pages;
  static inline engine::MeshPtr mesh_dot, mesh_dotmath, mesh_dot_col;
  static inline engine::TexturePtr tex_level_void, tex;
  static inline engine::MaterialPtr mat_menu, mat_menu2, mat_menu3, mat_menu4, mat_ad, mat_but, mat_dots;
  static inline engine::AudioClipPtr snd_banka, snd_button, snd_dot1, snd_dot2, snd_dot3, snd_dot4, snd_finish,
      snd_scena;
  // Black labels' base, dot labels, menu texts and the menu texts drawn above them.
  static inline CachedFont fnt_def, fnt_game, fnt_menu, fnt_menu2;
  static inline engine::TexturePtr tex_level_s1, tex_level_s2, tex_level_s3;

  void load_cache() override;
  void create_game() override;
  void fit_to_screen() override;
  const char* type_name() const override { return "app"; }

  // The background's rectangle for a view of half-extents x by y, in the coordinates of a
  // 2048 x 2048 layout whose upper 2048 x 1152 is the picture.
  static void background_uv(float x, float y, float out[4]);
};

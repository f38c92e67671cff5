/*
 * Gives each HUD button, icon and dot sprite on one sheet a named rectangle. A single macro lists
 * every name with its texel edges, and a_buttons expands that list inside itself, so the names
 * become part of the struct and share its side. The list macro exists only between its definition
 * and the undef after the struct, so it has to be expanded there.
 */
#pragma once
// "interface.pak/buttonsb", 1024 x 1024: the four HUD buttons with their icons, and the dot sprites.
// HUD buttons are 170 texels square, their icons 136 (0.8 of the button; the palette's 170). Plain
// dots are 128 x 115; the wide twins that carry an arithmetic example are 238 x 115.
#include "toolkit/atlas/atlas_rect.h"

// The arguments after side are left, bottom, right and top, with y counted up from the bottom
// edge: clean spans 1 to 171 across and 736 to 906 up, 170 each way. Neighbouring rectangles stay
// at least two texels apart, so plain dots step by 130 across and 117 down, and wide ones by 240
// and 117. Keep that gap when moving a picture, or filtering at its edge can pick up the one
// beside it. Notes inside the list must use the block form, because the continued lines join into
// one and a line comment would swallow the rest.
#define DOTS_A_BUTTONS_PICTURES(picture)                                                            \
  /* HUD buttons (background disc) and their icons (the part that moves). */                        \
  picture(clean, texels(side, 1, 736, 171, 906))                                                    \
  picture(pages, texels(side, 173, 736, 343, 906))                                                  \
  picture(palitra, texels(side, 345, 736, 515, 906))                                                \
  picture(settings, texels(side, 517, 736, 687, 906))                                               \
  picture(clean_animate, texels(side, 1, 68, 137, 204))                                             \
  picture(pages_animate, texels(side, 139, 68, 275, 204))                                           \
  picture(palitra_animate, texels(side, 689, 736, 859, 906))                                        \
  picture(settings_animate, texels(side, 277, 68, 413, 204))                                        \
  picture(close, texels(side, 862, 746, 1022, 906))                                                 \
  /* Plain dots: a column per shape (star, hexagon, heart, dot from the left), colours 1-4 down. */ \
  picture(dot1, texels(side, 413, 557, 541, 672))                                                   \
  picture(dot2, texels(side, 413, 440, 541, 555))                                                   \
  picture(dot3, texels(side, 413, 323, 541, 438))                                                   \
  picture(dot4, texels(side, 413, 206, 541, 321))                                                   \
  picture(heart1, texels(side, 283, 557, 411, 672))                                                 \
  picture(heart2, texels(side, 283, 440, 411, 555))                                                 \
  picture(heart3, texels(side, 283, 323, 411, 438))                                                 \
  picture(heart4, texels(side, 283, 206, 411, 321))                                                 \
  picture(hexagon1, texels(side, 153, 557, 281, 672))                                               \
  picture(hexagon2, texels(side, 153, 440, 281, 555))                                               \
  picture(hexagon3, texels(side, 153, 323, 281, 438))                                               \
  picture(hexagon4, texels(side, 153, 206, 281, 321))                                               \
  picture(star1, texels(side, 23, 557, 151, 672))                                                   \
  picture(star2, texels(side, 23, 440, 151, 555))                                                   \
  picture(star3, texels(side, 23, 323, 151, 438))                                                   \
  picture(star4, texels(side, 23, 206, 151, 321))                                                   \
  /* Wide twins: the dot shape along the top edge, the other shapes two to a row on the right. */   \
  picture(dot1math, texels(side, 1, 908, 239, 1023))                                                \
  picture(dot2math, texels(side, 241, 908, 479, 1023))                                              \
  picture(dot3math, texels(side, 481, 908, 719, 1023))                                              \
  picture(dot4math, texels(side, 721, 908, 959, 1023))                                              \
  picture(heart1math, texels(side, 543, 619, 781, 734))                                             \
  picture(heart2math, texels(side, 783, 619, 1021, 734))                                            \
  picture(heart3math, texels(side, 543, 502, 781, 617))                                             \
  picture(heart4math, texels(side, 783, 502, 1021, 617))                                            \
  picture(hexagon1math, texels(side, 543, 385, 781, 500))                                           \
  picture(hexagon2math, texels(side, 783, 385, 1021, 500))                                          \
  picture(hexagon3math, texels(side, 543, 268, 781, 383))                                           \
  picture(hexagon4math, texels(side, 783, 268, 1021, 383))                                          \
  picture(star1math, texels(side, 543, 151, 781, 266))                                              \
  picture(star2math, texels(side, 783, 151, 1021, 266))                                             \
  picture(star3math, texels(side, 543, 34, 781, 149))                                               \
  picture(star4math, texels(side, 783, 34, 1021, 149))

// In the wide twins, the digit in the name is the colour and it runs across before down:
// heart1math and heart2math share a row, with heart3math and heart4math directly below them.
struct a_buttons {
  // The list names side without qualifying it, so it resolves to this member. It has to be
  // declared before the expansion, and changing it alone would rescale every rectangle against the
  // same texel numbers.
  static constexpr int side = 1024;

  DOTS_ATLAS_PICTURES(DOTS_A_BUTTONS_PICTURES)
};
#undef DOTS_A_BUTTONS_PICTURES

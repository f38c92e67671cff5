#pragma once
// cairo as the printed pages use it, loaded when pages are first printed rather than with the
// program: the game itself never draws with it, and linked, it and the libraries below it
// (fontconfig, freetype, pixman, png...) would be loaded and bound at every start of the game.
#include <cairo-pdf.h>
#include <cairo.h>

#include <string>

namespace printing {

// The functions of cairo that the printed pages call.
#define DOTS_CAIRO_FUNCTIONS(X)                                                                           \
  X(cairo_arc) X(cairo_create) X(cairo_destroy) X(cairo_debug_reset_static_data) X(cairo_fill)            \
  X(cairo_image_surface_create) X(cairo_image_surface_get_data) X(cairo_image_surface_get_stride)         \
  X(cairo_mask) X(cairo_move_to) X(cairo_new_path) X(cairo_pattern_create_for_surface)                    \
  X(cairo_pattern_destroy) X(cairo_pattern_set_filter) X(cairo_pdf_surface_create)                        \
  X(cairo_pdf_surface_set_metadata) X(cairo_restore) X(cairo_save) X(cairo_scale)                          \
  X(cairo_select_font_face) X(cairo_set_font_size) X(cairo_set_line_join) X(cairo_set_line_width)         \
  X(cairo_set_source_rgb) X(cairo_show_page) X(cairo_status_to_string) X(cairo_stroke_preserve)           \
  X(cairo_surface_destroy) X(cairo_surface_finish) X(cairo_surface_mark_dirty) X(cairo_surface_status)    \
  X(cairo_text_path) X(cairo_translate)

struct Cairo {
#define DOTS_CAIRO_POINTER(name) decltype(&::name) name = nullptr;
  DOTS_CAIRO_FUNCTIONS(DOTS_CAIRO_POINTER)
#undef DOTS_CAIRO_POINTER
  // fontconfig's (cairo finds the numbers' font through it): lets go of its caches.
  void (*FcFini)() = nullptr;
};

// The libraries by the names Debian installs them under.
inline constexpr const char* cairo_library = "libcairo.so.2";
inline constexpr const char* fontconfig_library = "libfontconfig.so.1";

// cairo's functions, loaded from the libraries of these names the first time and kept for the
// run; null, with `error` saying which library or function is missing, when they cannot be had.
const Cairo* load_cairo(std::string& error, const char* cairo_name = cairo_library,
                        const char* fontconfig_name = fontconfig_library);

}  // namespace printing

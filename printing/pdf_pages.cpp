#include "printing/pdf_pages.h"

#include <algorithm>
#include <cstdio>
#include <memory>

#include "printing/cairo_library.h"
#include "printing/printable_page.h"
#include "toolkit/atlas/page_area.h"

namespace printing {
namespace {

constexpr double points_per_mm = 72.0 / 25.4;
constexpr double a4_width = 210 * points_per_mm, a4_height = 297 * points_per_mm;
constexpr double margin = 15 * points_per_mm;
// The art's outline colour, a deep warm grey; dots and numbers share it.
constexpr double ink_r = 0x3B / 255.0, ink_g = 0x33 / 255.0, ink_b = 0x40 / 255.0;
// Dots and numbers in picture units (the page is about 45 units wide).
constexpr double dot_radius = 0.45;
constexpr double number_size = 1.4;
constexpr double number_offset = 0.7;  // from the dot's centre, up and to the right
constexpr double halo_width = 0.5;     // white around each number, so lines under it do not hide it

struct SurfaceFree {
  const Cairo* c;
  void operator()(cairo_surface_t* s) const { c->cairo_surface_destroy(s); }
};
struct ContextFree {
  const Cairo* c;
  void operator()(cairo_t* cr) const { c->cairo_destroy(cr); }
};
using Surface = std::unique_ptr<cairo_surface_t, SurfaceFree>;
using Context = std::unique_ptr<cairo_t, ContextFree>;

// The outline's coverage as a mask, painted in ink over the picture area (from the origin, in
// picture units).
void draw_outline(const Cairo& c, cairo_t* cr, const PrintablePage& page) {
  Surface mask(c.cairo_image_surface_create(CAIRO_FORMAT_A8, page.width, page.height), {&c});
  const int stride = c.cairo_image_surface_get_stride(mask.get());
  unsigned char* data = c.cairo_image_surface_get_data(mask.get());
  for (int y = 0; y < page.height; ++y)
    std::copy_n(&page.outline[std::size_t(y) * std::size_t(page.width)], page.width, data + std::size_t(y) * stride);
  c.cairo_surface_mark_dirty(mask.get());
  c.cairo_save(cr);
  c.cairo_scale(cr, page_area::width / page.width, page_area::height / page.height);
  cairo_pattern_t* pattern = c.cairo_pattern_create_for_surface(mask.get());
  c.cairo_pattern_set_filter(pattern, CAIRO_FILTER_GOOD);  // the reader smooths it when enlarging
  c.cairo_set_source_rgb(cr, ink_r, ink_g, ink_b);
  c.cairo_mask(cr, pattern);
  c.cairo_pattern_destroy(pattern);
  c.cairo_restore(cr);
}

void draw_dots(const Cairo& c, cairo_t* cr, const PrintablePage& page) {
  c.cairo_select_font_face(cr, "Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
  c.cairo_set_font_size(cr, number_size);
  for (const PrintedDot& d : page.dots) {
    c.cairo_new_path(cr);
    c.cairo_set_source_rgb(cr, ink_r, ink_g, ink_b);
    c.cairo_arc(cr, d.x, d.y, dot_radius, 0, 2 * 3.14159265358979);
    c.cairo_fill(cr);
    c.cairo_move_to(cr, d.x + number_offset, d.y - number_offset);
    c.cairo_text_path(cr, std::to_string(d.number).c_str());
    c.cairo_set_source_rgb(cr, 1, 1, 1);
    c.cairo_set_line_width(cr, halo_width);
    c.cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    c.cairo_stroke_preserve(cr);
    c.cairo_set_source_rgb(cr, ink_r, ink_g, ink_b);
    c.cairo_fill(cr);
  }
}

// One sheet: the picture area scaled to fit within the margins, centred.
void draw_sheet(const Cairo& c, cairo_t* cr, const PrintablePage& page, bool with_dots) {
  const double scale =
      std::min((a4_width - 2 * margin) / page_area::width, (a4_height - 2 * margin) / page_area::height);
  c.cairo_save(cr);
  c.cairo_translate(cr, (a4_width - scale * page_area::width) / 2, (a4_height - scale * page_area::height) / 2);
  c.cairo_scale(cr, scale, scale);
  draw_outline(c, cr, page);
  if (with_dots) draw_dots(c, cr, page);
  c.cairo_restore(cr);
  c.cairo_show_page(cr);
}

}  // namespace

bool write_pdf_pages(const PrintJob& job, std::string& error) {
  const Cairo* loaded = load_cairo(error);
  if (!loaded) return false;
  const Cairo& c = *loaded;
  const std::string part = job.pdf_path + ".part";  // the finished file appears whole, or not at all
  bool ok = true;
  {
    Surface pdf(c.cairo_pdf_surface_create(part.c_str(), a4_width, a4_height), {&c});
    c.cairo_pdf_surface_set_metadata(pdf.get(), CAIRO_PDF_METADATA_TITLE, "Dots: pages to colour");
    Context cr(c.cairo_create(pdf.get()), {&c});
    for (int p : job.pages) {
      const auto page = read_printable_page(job.assets_dir, p, error);
      if (!page) {
        ok = false;
        break;
      }
      draw_sheet(c, cr.get(), *page, job.with_dots);
    }
    cr.reset();
    c.cairo_surface_finish(pdf.get());
    if (ok && c.cairo_surface_status(pdf.get()) != CAIRO_STATUS_SUCCESS) {
      error = "cannot write " + job.pdf_path + ": " + c.cairo_status_to_string(c.cairo_surface_status(pdf.get()));
      ok = false;
    }
  }
  // The numbers' font came through fontconfig: its caches go with the job, so nothing is left held.
  c.cairo_debug_reset_static_data();
  c.FcFini();
  if (ok && std::rename(part.c_str(), job.pdf_path.c_str()) != 0) {
    error = "cannot write " + job.pdf_path;
    ok = false;
  }
  if (!ok) std::remove(part.c_str());
  return ok;
}

}  // namespace printing

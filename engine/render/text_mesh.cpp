/*
 * Lays text out in two passes. The first walks the code points with a pen, adding a quad for each
 * visible glyph and noting which quads belong to which line and how wide it is. The second shifts
 * each line's vertices by its alignment and the block's anchor, which needs the widest line and
 * the last baseline and so cannot happen sooner.
 */
#include "engine/render/text_mesh.h"

#include <algorithm>
#include <vector>

#include "engine/render/utf8.h"

namespace engine {
namespace {

struct Line {
  std::size_t first_quad = 0, quad_count = 0;
  float width = 0;
};

float horizontal_share(TextAnchor a) {
  switch (a) {
    case TextAnchor::upper_left: case TextAnchor::middle_left: case TextAnchor::lower_left: return 0;
    case TextAnchor::upper_center: case TextAnchor::middle_center: case TextAnchor::lower_center: return 0.5f;
    case TextAnchor::upper_right: case TextAnchor::middle_right: case TextAnchor::lower_right: break;
  }
  return 1;
}

// 0 puts the block's top at the origin, 1 its bottom.
float vertical_share(TextAnchor a) {
  switch (a) {
    case TextAnchor::upper_left: case TextAnchor::upper_center: case TextAnchor::upper_right: return 0;
    case TextAnchor::middle_left: case TextAnchor::middle_center: case TextAnchor::middle_right: return 0.5f;
    case TextAnchor::lower_left: case TextAnchor::lower_center: case TextAnchor::lower_right: break;
  }
  return 1;
}

float alignment_share(TextAlignment a) {
  switch (a) {
    case TextAlignment::left: return 0;
    case TextAlignment::center: return 0.5f;
    case TextAlignment::right: break;
  }
  return 1;
}

}  // namespace

void layout_text(Font& font, std::string_view text, const TextStyle& style, Mesh& mesh) {
  mesh.positions.clear();
  mesh.uvs.clear();
  mesh.colors.clear();
  mesh.indices.clear();

  // With size 1, a text_line_height of 5 and a font line spacing of 1.25 em, one em is 4 units and
  // `step` is 5.
  const float units = style.size * text_line_height / font.line_spacing();  // scene units per em
  const float step = style.size * text_line_height * style.line_spacing;    // baseline to baseline
  std::vector<Line> lines(1);
  float pen = 0, baseline = 0;
  char32_t previous = 0;
  for (char32_t c : decode_utf8(text)) {
    // Skipping the carriage return makes "\r\n" break the line once.
    if (c == U'\r') continue;
    if (c == U'\n') {
      lines.back().width = pen;
      // Four vertices make a quad, so this is the index of the next quad to be added, even when
      // the line stays empty.
      lines.push_back({mesh.positions.size() / 4, 0, 0});
      pen = 0;
      baseline -= step;
      // Zero means no previous character, so no kerning is applied across a line break.
      previous = 0;
      continue;
    }
    if (previous) pen += font.kerning(previous, c) * units;
    previous = c;
    const Font::Glyph& g = font.glyph(c);
    if (g.visible) {
      const float l = pen + g.left * units, r = pen + g.right * units;
      const float b = baseline + g.bottom * units, t = baseline + g.top * units;
      mesh.positions.insert(mesh.positions.end(), {{l, b, 0}, {r, b, 0}, {l, t, 0}, {r, t, 0}});
      mesh.uvs.insert(mesh.uvs.end(), {{g.u0, g.v0}, {g.u1, g.v0}, {g.u0, g.v1}, {g.u1, g.v1}});
      ++lines.back().quad_count;
    }
    pen += g.advance * units;
  }
  lines.back().width = pen;

  // The block runs from half a line above the first line's middle to half a line below the last's.
  const float middle_above_baseline = font.cap_height() * units / 2;
  const float top = middle_above_baseline + step / 2;
  const float bottom = baseline + middle_above_baseline - step / 2;
  float block_width = 0;
  for (const Line& line : lines) block_width = std::max(block_width, line.width);
  const float block_left = -block_width * horizontal_share(style.anchor);
  // For a single line with a step of 5 and capitals whose middle is m above the baseline, top is m
  // + 2.5 and bottom m - 2.5; a middle anchor then gives dy = -m.
  const float dy = -(top + (bottom - top) * vertical_share(style.anchor));
  for (const Line& line : lines) {
    const float dx = block_left + (block_width - line.width) * alignment_share(style.alignment);
    for (std::size_t v = line.first_quad * 4; v < (line.first_quad + line.quad_count) * 4; ++v) {
      mesh.positions[v].x += dx;
      mesh.positions[v].y += dy;
    }
  }

  const std::size_t quads = mesh.positions.size() / 4;
  mesh.colors.assign(mesh.positions.size(), style.color);
  mesh.indices.reserve(quads * 6);
  for (std::uint32_t q = 0; q < quads; ++q) {
    const std::uint32_t v = q * 4;
    // Both triangles share the diagonal from bottom left to top right and run clockwise when x
    // points right and y up.
    mesh.indices.insert(mesh.indices.end(), {v, v + 3, v + 1, v, v + 2, v + 3});
  }
  mesh.changed();
}

}  // namespace engine

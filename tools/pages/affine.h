#pragma once
// 2D affine transforms as SVG writes them: matrix(a b c d e f) maps (x, y) to
// (a x + c y + e, b x + d y + f).
#include <optional>
#include <string>
#include <string_view>

#include "tools/pages/picture_area.h"

namespace pages {

struct Affine {
  double a = 1, b = 0, c = 0, d = 1, e = 0, f = 0;

  Point apply(Point p) const { return {a * p.x + c * p.y + e, b * p.x + d * p.y + f}; }
  // This transform after `inner`: (*this)(inner(p)).
  Affine operator*(const Affine& inner) const;
  // The largest factor by which the transform stretches a length (an upper bound).
  double max_stretch() const;
};

// Parses an SVG transform list ("translate(2 3) scale(2) rotate(30 1 1) ..."); an empty text is the
// identity. Nothing on a syntax error, with `error` saying why.
std::optional<Affine> parse_transform(std::string_view text, std::string* error);

}  // namespace pages

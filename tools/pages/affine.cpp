/*
 * Parses SVG transform lists into a single matrix and composes such matrices. parse_transform
 * splits the text into names with bracketed values, make turns each of these into an Affine or
 * rejects it, and the results are multiplied in the order written. An error at any item discards
 * the whole list.
 */
#include "tools/pages/affine.h"

#include <cmath>
#include <numbers>
#include <vector>

#include "tools/pages/svg_numbers.h"

namespace pages {

Affine Affine::operator*(const Affine& in) const {
  // The inner translation passes through this transform's linear part: scale(2) after translate(3)
  // gives e = 2 * 3 + 0 = 6.
  return {a * in.a + c * in.b,     b * in.a + d * in.b,     a * in.c + c * in.d,
          b * in.c + d * in.d,     a * in.e + c * in.f + e, b * in.e + d * in.f + f};
}

double Affine::max_stretch() const {
  // The hypotenuses are the lengths of the images of the two unit axes. A unit vector mixes both,
  // and its image is at most sqrt(2) times the longer one; the identity thus gives about 1.41,
  // although it stretches nothing.
  return std::max(std::hypot(a, b), std::hypot(c, d)) * std::sqrt(2.0);
}

namespace {

std::optional<Affine> make(std::string_view name, const std::vector<double>& v, std::string* error) {
  const auto n = v.size();
  const auto deg = std::numbers::pi / 180.0;
  if (name == "matrix" && n == 6) return Affine{v[0], v[1], v[2], v[3], v[4], v[5]};
  // A missing second value means 0 for translate, but a repeat of the first for scale.
  if (name == "translate" && (n == 1 || n == 2)) return Affine{1, 0, 0, 1, v[0], n == 2 ? v[1] : 0};
  if (name == "scale" && (n == 1 || n == 2)) return Affine{v[0], 0, 0, n == 2 ? v[1] : v[0], 0, 0};
  if (name == "rotate" && (n == 1 || n == 3)) {
    const double ca = std::cos(v[0] * deg), sa = std::sin(v[0] * deg);
    const Affine turn{ca, sa, -sa, ca, 0, 0};
    if (n == 1) return turn;
    // Moves the centre to the origin, turns, and moves back: rotate(90 1 1) takes (2, 1) to (1,
    // 0), then (0, 1), then (1, 2).
    return Affine{1, 0, 0, 1, v[1], v[2]} * turn * Affine{1, 0, 0, 1, -v[1], -v[2]};
  }
  if (name == "skewX" && n == 1) return Affine{1, 0, std::tan(v[0] * deg), 1, 0, 0};
  if (name == "skewY" && n == 1) return Affine{1, std::tan(v[0] * deg), 0, 1, 0, 0};
  if (error) *error = "transform " + std::string(name) + " with " + std::to_string(n) + " values";
  return std::nullopt;
}

}  // namespace

std::optional<Affine> parse_transform(std::string_view text, std::string* error) {
  NumberScanner s(text);
  Affine result;
  for (s.skip_separators(); !s.at_end(); s.skip_separators()) {
    std::string_view name = s.take_word();
    s.skip_spaces();
    if (name.empty() || !s.take_char('(')) {
      if (error) *error = "transform syntax near \"" + std::string(s.rest().substr(0, 12)) + "\"";
      return std::nullopt;
    }
    std::vector<double> values;
    for (s.skip_separators(); !s.take_char(')'); s.skip_separators()) {
      const auto v = s.take_number();
      if (!v) {
        if (error) *error = "transform " + std::string(name) + ": bad number";
        return std::nullopt;
      }
      values.push_back(*v);
    }
    const auto one = make(name, values, error);
    if (!one) return std::nullopt;
    // Multiplying on the right makes the last item act first: under translate(10) scale(2), x = 1
    // becomes 2 and then 12.
    result = result * *one;
  }
  return result;
}

}  // namespace pages

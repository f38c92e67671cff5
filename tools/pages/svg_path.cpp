/*
 * Turns SVG path data and ellipses into polygons. flatten_path reads one command and its numbers
 * at a time through a NumberScanner, resolves relative coordinates and reflected control points,
 * and passes absolute points to a PathFlattener. The flattener cuts curves into chords and
 * collects the contours. Its last point is also the parser's current point, so the parser must
 * read that before a command draws. A subpath joins the result when a moveto, a closepath or
 * finish() ends it.
 */
#include "tools/pages/svg_path.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <numbers>

#include "tools/pages/svg_numbers.h"

namespace pages {
namespace {

constexpr double two_pi = 2 * std::numbers::pi;

Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
Point operator*(double s, Point a) { return {s * a.x, s * a.y}; }
double length(Point a) { return std::hypot(a.x, a.y); }

// Pieces needed so that a curve whose second derivative is at most `bend` stays within tolerance:
// a chord over a parameter step h deviates by at most bend * h^2 / 8.
int pieces_for_bend(double bend, double tolerance) {
  // Solves bend * (1/n)^2 / 8 <= tolerance for n: a bend of 200 at tolerance 0.25 gives sqrt(100),
  // so 10 pieces.
  const double n = std::ceil(std::sqrt(bend / (8 * tolerance)));
  // A straight curve has bend 0 and still needs one piece, or its endpoint would never be added.
  return std::clamp(static_cast<int>(n), 1, 1000);
}

// Angular steps of an arc of radius r that keep the sagitta within tolerance.
int pieces_for_arc(double radius, double sweep, double tolerance) {
  // Past this test the acos argument lies between 0 and 1; for a radius under half the tolerance
  // it would drop below -1 and give NaN.
  if (radius <= tolerance) return 1;
  // A chord over angle a has sagitta r * (1 - cos(a / 2)). Radius 10 at tolerance 0.1 gives a step
  // of about 0.283, so a full circle takes 23 pieces.
  const double step = 2 * std::acos(1 - tolerance / radius);
  return std::clamp(static_cast<int>(std::ceil(std::abs(sweep) / step)), 1, 4000);
}

// Collects absolute points in current_, the open subpath, and moves finished subpaths to done_.
// The curve methods add only the points after their start, which must already be the last point of
// current_.
class PathFlattener {
 public:
  PathFlattener(double tolerance) : tolerance_(tolerance) {}

  void move_to(Point p) {
    finish_subpath();
    current_.push_back(p);
    start_ = p;
  }
  void line_to(Point p) { current_.push_back(p); }
  void close() {
    finish_subpath();
    current_.push_back(start_);  // a command after Z starts from the subpath's start
    pending_close_ = true;
  }
  void cubic(Point p0, Point p1, Point p2, Point p3) {
    // A cubic's second derivative runs linearly between these two vectors (times 6), so its
    // greatest length is at one of the ends.
    const double bend = 6 * std::max(length(p0 - 2 * p1 + p2), length(p1 - 2 * p2 + p3));
    const int n = pieces_for_bend(bend, tolerance_);
    // Starts at 1 because p0 is already in the contour; at i == n, u is 0 and the point is exactly
    // p3.
    for (int i = 1; i <= n; ++i) {
      const double t = double(i) / n, u = 1 - t;
      line_to(u * u * u * p0 + 3 * u * u * t * p1 + 3 * u * t * t * p2 + t * t * t * p3);
    }
  }
  void quadratic(Point p0, Point p1, Point p2) {
    // A quadratic has a constant second derivative, so one vector bounds the whole curve.
    const int n = pieces_for_bend(2 * length(p0 - 2 * p1 + p2), tolerance_);
    for (int i = 1; i <= n; ++i) {
      const double t = double(i) / n, u = 1 - t;
      line_to(u * u * p0 + 2 * u * t * p1 + t * t * p2);
    }
  }
  void arc(Point from, double rx, double ry, double rotation_deg, bool large, bool sweep, Point to);

  // During parsing current_ is empty only before the first moveto, since move_to and close both
  // leave a point in it.
  Point current_point() const { return current_.empty() ? start_ : current_.back(); }
  // Moves the contours out, so it is called once, after the last command.
  std::vector<Contour> finish() {
    finish_subpath();
    return std::move(done_);
  }

 private:
  void finish_subpath() {
    if (pending_close_) {  // the point kept after Z alone is no subpath
      pending_close_ = false;
      if (current_.size() == 1) current_.clear();
    }
    Contour c;
    // Drops points that repeat the previous one, then trailing points that repeat the first,
    // because the contour closes implicitly: a square drawn back to its start has five points and
    // keeps four.
    for (const Point& p : current_)
      if (c.empty() || length(p - c.back()) > 1e-9) c.push_back(p);
    while (c.size() > 1 && length(c.front() - c.back()) <= 1e-9) c.pop_back();
    if (c.size() >= 3) done_.push_back(std::move(c));
    current_.clear();
  }

  double tolerance_;
  Contour current_;
  Point start_;
  bool pending_close_ = false;
  std::vector<Contour> done_;
};

// The endpoint-to-centre conversion of the SVG arc, radii scaled up when they are too small.
void PathFlattener::arc(Point p1, double rx, double ry, double rotation_deg, bool large, bool sweep, Point p2) {
  rx = std::abs(rx), ry = std::abs(ry);
  if (length(p2 - p1) < 1e-12) return;
  // A flat ellipse becomes a straight line, which also keeps the divisions by rx and ry below away
  // from zero.
  if (rx < 1e-12 || ry < 1e-12) return line_to(p2);
  const double phi = rotation_deg * std::numbers::pi / 180, cp = std::cos(phi), sp = std::sin(phi);
  const Point h = 0.5 * (p1 - p2);
  // Half the chord, turned into the ellipse's own axes.
  const Point q{cp * h.x + sp * h.y, -sp * h.x + cp * h.y};
  // Above 1 the ellipse is too small to reach both endpoints. A chord of 20 with both radii 5
  // gives 4, so the radii double to 10 and the centre falls on the chord's middle.
  const double lambda = (q.x * q.x) / (rx * rx) + (q.y * q.y) / (ry * ry);
  if (lambda > 1) rx *= std::sqrt(lambda), ry *= std::sqrt(lambda);
  const double num = rx * rx * ry * ry - rx * rx * q.y * q.y - ry * ry * q.x * q.x;
  const double den = rx * rx * q.y * q.y + ry * ry * q.x * q.x;
  // After scaling, num should be zero but rounding can make it slightly negative, hence the max.
  double k = std::sqrt(std::max(0.0, num / den));
  // Two centres fit, one on each side of the chord; the two flags together select one.
  if (large == sweep) k = -k;
  const Point cq{k * rx * q.y / ry, -k * ry * q.x / rx};
  const Point mid = 0.5 * (p1 + p2);
  const Point centre{cp * cq.x - sp * cq.y + mid.x, sp * cq.x + cp * cq.y + mid.y};
  const double theta1 = std::atan2((q.y - cq.y) / ry, (q.x - cq.x) / rx);
  // The difference of two atan2 results can have the wrong direction. With sweep set, going from
  // 170 to -170 degrees gives -340, which the next line turns into 20.
  double dtheta = std::atan2((-q.y - cq.y) / ry, (-q.x - cq.x) / rx) - theta1;
  if (sweep && dtheta < 0) dtheta += two_pi;
  if (!sweep && dtheta > 0) dtheta -= two_pi;
  // The larger radius sets the step, so the tolerance holds along both axes.
  const int n = pieces_for_arc(std::max(rx, ry), dtheta, tolerance_);
  for (int i = 1; i < n; ++i) {
    const double t = theta1 + dtheta * i / n, x = rx * std::cos(t), y = ry * std::sin(t);
    line_to({centre.x + cp * x - sp * y, centre.y + sp * x + cp * y});
  }
  line_to(p2);  // exactly the endpoint, so shared edges of neighbouring regions meet
}

// Expects an upper-case letter; -1 marks an unknown command, while 0 is valid for Z.
int arguments_of(char command) {
  switch (command) {
    case 'M': case 'L': case 'T': return 2;
    case 'H': case 'V': return 1;
    case 'C': return 6;
    case 'S': case 'Q': return 4;
    case 'A': return 7;
    case 'Z': return 0;
    default: return -1;
  }
}

}  // namespace

std::optional<std::vector<Contour>> flatten_path(std::string_view data, double tolerance, std::string* error) {
  NumberScanner s(data);
  PathFlattener out(tolerance);
  char command = 0;
  Point last_control;   // second control point of the last C/S, or the control of the last Q/T
  char last_kind = 0;   // 'C' after C/S, 'Q' after Q/T, else 0
  bool started = false;
  // Quotes up to 16 characters from where the scanner stopped; error may be null.
  auto fail = [&](const std::string& why) {
    if (error) *error = "path data: " + why + " near \"" + std::string(s.rest().substr(0, 16)) + "\"";
    return std::nullopt;
  };
  s.skip_spaces();
  while (true) {
    s.skip_separators();
    if (s.at_end()) break;
    const char c = s.peek();
    // Without a new letter the previous command repeats with the next numbers: "L1 2 3 4" draws
    // two lines.
    if (std::isalpha(static_cast<unsigned char>(c))) {
      command = c;
      s.take_char(c);
      if (arguments_of(static_cast<char>(std::toupper(c))) < 0) return fail(std::string("unknown command '") + c + "'");
    } else if (command == 0) {
      return fail("data does not start with a moveto");
    } else if (!s.next_is_number()) {
      return fail("unexpected character");
    }
    const char upper = static_cast<char>(std::toupper(command));
    if (!started && upper != 'M') return fail("data does not start with a moveto");
    started = true;
    const bool relative = command != upper;
    // Taken before the command draws, because each drawing call moves the current point.
    const Point here = out.current_point();
    const Point base = relative ? here : Point{};
    double v[7] = {};
    const int n = arguments_of(upper);
    for (int i = 0; i < n; ++i) {
      s.skip_separators();
      // Flags are read as single digits because they may run into the next number: "0110 0" is
      // flags 0 and 1, then 10 and 0.
      if (upper == 'A' && (i == 3 || i == 4)) {
        const auto flag = s.take_flag();
        if (!flag) return fail("bad arc flag");
        v[i] = *flag ? 1 : 0;
        continue;
      }
      const auto number = s.take_number();
      if (!number) return fail(std::string("command '") + command + "' needs " + std::to_string(n) + " numbers");
      v[i] = *number;
    }
    char kind = 0;
    switch (upper) {
      case 'M':
        out.move_to(base + Point{v[0], v[1]});
        command = relative ? 'l' : 'L';  // further pairs are implicit linetos
        break;
      case 'L': out.line_to(base + Point{v[0], v[1]}); break;
      // H and V set one coordinate and keep the other, so base, which is the origin for absolute
      // commands, cannot serve for both.
      case 'H': out.line_to({relative ? here.x + v[0] : v[0], here.y}); break;
      case 'V': out.line_to({here.x, relative ? here.y + v[0] : v[0]}); break;
      case 'C': {
        const Point c1 = base + Point{v[0], v[1]}, c2 = base + Point{v[2], v[3]};
        out.cubic(here, c1, c2, base + Point{v[4], v[5]});
        last_control = c2, kind = 'C';
        break;
      }
      case 'S': {
        // Mirrors the previous control point through the current point: here (10,0) and control
        // (8,3) give (12,-3). Without a preceding C or S the current point itself is used.
        const Point c1 = last_kind == 'C' ? 2 * here - last_control : here;
        const Point c2 = base + Point{v[0], v[1]};
        out.cubic(here, c1, c2, base + Point{v[2], v[3]});
        last_control = c2, kind = 'C';
        break;
      }
      case 'Q': {
        const Point c1 = base + Point{v[0], v[1]};
        out.quadratic(here, c1, base + Point{v[2], v[3]});
        last_control = c1, kind = 'Q';
        break;
      }
      case 'T': {
        const Point c1 = last_kind == 'Q' ? 2 * here - last_control : here;
        out.quadratic(here, c1, base + Point{v[0], v[1]});
        // Stores the reflected point, so a chain of T commands keeps reflecting from one to the
        // next.
        last_control = c1, kind = 'Q';
        break;
      }
      case 'A': out.arc(here, v[0], v[1], v[2], v[3] != 0, v[4] != 0, base + Point{v[5], v[6]}); break;
      case 'Z':
        out.close();
        command = 0;  // after Z a new command letter must follow
        break;
    }
    // Commands other than the curves leave kind at 0, so a later S or T does not reflect an
    // outdated control point.
    last_kind = kind;
    if (upper == 'Z') {
      // Catches stray numbers here; in the next round command 0 would report them as a missing
      // moveto.
      s.skip_separators();
      if (!s.at_end() && !std::isalpha(static_cast<unsigned char>(s.peek()))) return fail("numbers after closepath");
    }
  }
  // Blank data gets here too and gives an empty list, not an error.
  return out.finish();
}

Contour flatten_ellipse(Point centre, double rx, double ry, double tolerance) {
  // Even a tiny ellipse keeps eight corners.
  const int n = std::max(8, pieces_for_arc(std::max(rx, ry), two_pi, tolerance));
  Contour c;
  // Stops before the full turn, which would repeat the first point.
  for (int i = 0; i < n; ++i) {
    const double t = two_pi * i / n;
    c.push_back({centre.x + rx * std::cos(t), centre.y + ry * std::sin(t)});
  }
  return c;
}

}  // namespace pages

/*
 * Builds a small TrueType font in memory and offers helpers to find its tables and patch their
 * fields. Each table is made as its own byte string by a chaining big-endian writer; tiny_font
 * joins them behind a directory whose offsets are worked out before the bodies are written. Glyph
 * numbers are positions in glyph_outlines, and the character map, metrics and kerning all rely on
 * that order, so they must change together. The table checksums are written as zero.
 */
#include "tests/support/tiny_font.h"

#include <algorithm>
#include <map>

namespace testing_support {
namespace {

using Bytes = std::vector<std::uint8_t>;

class Writer {
 public:
  // Keeps only the low byte, which lets u16 pass its value on without masking.
  Writer& u8(unsigned v) { return out.push_back(std::uint8_t(v)), *this; }
  Writer& u16(unsigned v) { return u8(v >> 8).u8(v); }
  Writer& s16(int v) { return u16(unsigned(std::uint16_t(v))); }
  Writer& u32(std::uint32_t v) { return u16(v >> 16).u16(v); }
  Writer& bytes(const Bytes& b) { return out.insert(out.end(), b.begin(), b.end()), *this; }
  Writer& pad4() {
    while (out.size() % 4) out.push_back(0);
    return *this;
  }
  Bytes out;
};

constexpr int glyph_count = 4;
constexpr std::uint8_t on_curve = 1, repeat_flag = 8;
constexpr unsigned words = 1, xy_values = 2, scale = 8, more = 32;

struct Point {
  int x, y;
  bool on;
};

// No flag marks a coordinate as short or unchanged, so every x and y is a signed 16-bit step from
// the point before.
Bytes simple_glyph(const std::vector<std::vector<Point>>& contours, bool repeat_first_flag) {
  Writer w;
  w.s16(int(contours.size())).s16(0).s16(0).s16(1000).s16(700);
  int end = -1;
  // Each contour is given by the index of its last point: two contours of three points give 2 and
  // 5.
  for (const auto& c : contours) w.u16(unsigned(end += int(c.size())));
  w.u16(0);  // no instructions
  std::vector<Point> points;
  for (const auto& c : contours) points.insert(points.end(), c.begin(), c.end());
  if (repeat_first_flag) {  // every point on the curve, in one repeated flag
    // The second byte counts the further repeats, so four points are written as one flag and a 3.
    w.u8(on_curve | repeat_flag).u8(unsigned(points.size() - 1));
  } else {
    for (const Point& p : points) w.u8(p.on ? on_curve : 0);
  }
  // Steps start from the origin and run on across contours; x values 50, 50, 450, 450 become 50,
  // 0, 400, 0.
  Point last{0, 0, true};
  for (const Point& p : points) w.s16(p.x - last.x), last.x = p.x;
  for (const Point& p : points) w.s16(p.y - last.y), last.y = p.y;
  return w.out;
}

Bytes composite_glyph() {
  Writer w;
  // A contour count of -1 marks a composite glyph.
  w.s16(-1).s16(0).s16(0).s16(1000).s16(700);
  w.u16(words | xy_values | more).u16(1).s16(10).s16(-10);
  // The scale is a 2.14 fixed-point number: 0x2000 / 0x4000 is one half. Without the more flag,
  // this component is the last.
  w.u16(xy_values | scale).u16(0).u8(5).u8(5).u16(0x2000);
  return w.out;
}

std::vector<Bytes> glyph_outlines() {
  return {simple_glyph({{{50, 0, true}, {50, 700, true}, {450, 700, true}, {450, 0, true}}}, true),
          simple_glyph({{{100, 0, true}, {500, 700, false}, {900, 0, true}},
                        {{300, 100, false}, {700, 100, true}, {500, 300, true}}},
                       false),
          composite_glyph(), {}};
}

Bytes head(bool short_offsets) {
  Writer w;
  w.u32(0x00010000).u32(0x00010000).u32(0).u32(0x5F0F3CF5).u16(0).u16(tiny_font_units_per_em);
  w.u32(0).u32(0).u32(0).u32(0);  // created, modified
  // The choice between 0 and 1 tells readers how wide the loca entries are, so it must agree with
  // what tiny_font writes there.
  w.s16(0).s16(0).s16(1000).s16(700).u16(0).u16(8).s16(2).s16(short_offsets ? 0 : 1).s16(0);
  return w.out;
}

Bytes hhea() {
  Writer w;
  w.u32(0x00010000).s16(800).s16(-200).s16(100).u16(1000).s16(0).s16(0).s16(1000).s16(1).s16(0).s16(0);
  for (int i = 0; i < 5; ++i) w.s16(0);
  w.u16(glyph_count - 1);  // the last glyph shares the advance before it
  return w.out;
}

Bytes hmtx() {
  Writer w;
  w.u16(500).s16(50).u16(1000).s16(100).u16(1000).s16(0);
  w.s16(0);  // the space's bearing
  return w.out;
}

Bytes maxp() { return Writer().u32(0x00005000).u16(glyph_count).out; }

// Unicode by segments: ' ' and 'A'-'B' by a delta, 'C' through the glyph list, and the end mark.
Bytes cmap() {
  struct Segment {
    unsigned first, last;
    int delta;
    bool listed;
  };
  // Deltas are added modulo 65536: 'B' gives 0x42 + 1 - 0x41 = 2, and 0xFFFF + 1 wraps to 0, the
  // missing glyph.
  const Segment segments[] = {{0x20, 0x20, 3 - 0x20, false}, {0x41, 0x42, 1 - 0x41, false}, {0x43, 0x43, 0, true},
                              {0xFFFF, 0xFFFF, 1, false}};
  const unsigned count = std::size(segments);
  Writer map;
  // The second field, the length, is filled in below. The search fields 8, 2 and 0 are right for
  // four segments only.
  map.u16(4).u16(0).u16(0).u16(2 * count).u16(8).u16(2).u16(0);
  for (const Segment& s : segments) map.u16(s.last);
  map.u16(0);
  for (const Segment& s : segments) map.u16(s.first);
  for (const Segment& s : segments) map.s16(s.delta);
  // The offset counts bytes from its own entry to the glyph list. For 'C', at index 2 of 4, it is
  // 4, which skips the last two entries.
  for (unsigned i = 0; i < count; ++i) map.u16(segments[i].listed ? 2 * (count - i) : 0);
  map.u16(1);  // 'C' is glyph 1
  put_font_u16(map.out, 2, std::uint16_t(map.out.size()));
  return Writer().u16(0).u16(1).u16(3).u16(1).u32(12).bytes(map.out).out;
}

Bytes kern() {
  Writer w;
  w.u16(0).u16(1).u16(0).u16(14 + 2 * 6).u16(1).u16(2).u16(12).u16(1).u16(0);
  // Pairs are sorted by left glyph, then right, because readers may use a binary search.
  w.u16(1).u16(2).s16(-50).u16(2).u16(1).s16(-30);
  return w.out;
}

// One pair lookup of two subtables: A-B by glyph (format 1), B-A by class (format 2).
Bytes gpos() {
  Writer by_glyph;
  // Offsets count from the subtable's start: 12 bytes of header, then 6 of coverage, put the pair
  // set at 18.
  by_glyph.u16(1).u16(12).u16(4).u16(0).u16(1).u16(18);
  by_glyph.u16(1).u16(1).u16(1);    // coverage: glyph 1
  by_glyph.u16(1).u16(2).s16(-40);  // pair set: glyph 2
  Writer by_class;
  // The header takes 16 bytes and the 2 by 2 class matrix 8, so coverage starts at 24, the first
  // classes at 34 and the second at 42.
  by_class.u16(2).u16(24).u16(4).u16(0).u16(34).u16(42).u16(2).u16(2);
  by_class.s16(0).s16(0).s16(0).s16(-20);             // class 1 after class 1
  by_class.u16(2).u16(1).u16(2).u16(2).u16(0);        // coverage: glyph 2
  by_class.u16(1).u16(2).u16(1).u16(1);               // first glyph's classes: glyph 2 is 1
  by_class.u16(2).u16(1).u16(1).u16(1).u16(1);        // second glyph's classes: glyph 1 is 1
  Writer lookup;
  // The first subtable follows this 10-byte header and is 24 bytes long, so the second starts at
  // 34.
  lookup.u16(2).u16(0).u16(2).u16(10).u16(std::uint16_t(10 + by_glyph.out.size()));
  lookup.bytes(by_glyph.out).bytes(by_class.out);
  return Writer().u16(1).u16(0).u16(0).u16(0).u16(10).u16(1).u16(4).bytes(lookup.out).out;
}

}  // namespace

std::uint16_t font_u16(const Bytes& font, std::size_t at) { return std::uint16_t(font[at] << 8 | font[at + 1]); }
void put_font_u16(Bytes& font, std::size_t at, std::uint16_t v) {
  font[at] = std::uint8_t(v >> 8);
  font[at + 1] = std::uint8_t(v);
}
void put_font_u32(Bytes& font, std::size_t at, std::uint32_t v) {
  put_font_u16(font, at, std::uint16_t(v >> 16));
  put_font_u16(font, at + 2, std::uint16_t(v));
}

std::vector<std::uint8_t> tiny_font(TinyFontShape shape) {
  Writer glyf, loca;
  for (const Bytes& g : glyph_outlines()) {
    // Halving loses nothing, since pad4 keeps every glyph's start a multiple of 4.
    shape.short_glyph_offsets ? loca.u16(unsigned(glyf.out.size() / 2)) : loca.u32(std::uint32_t(glyf.out.size()));
    glyf.bytes(g).pad4();
  }
  // One closing offset gives the last glyph its length. It equals the one before, which is how the
  // space shows it has no outline.
  shape.short_glyph_offsets ? loca.u16(unsigned(glyf.out.size() / 2)) : loca.u32(std::uint32_t(glyf.out.size()));

  // The map sorts by tag, which gives the directory the ascending order the format asks for;
  // "GPOS" comes before the lowercase tags.
  std::map<std::string, Bytes> tables{{"cmap", cmap()}, {"glyf", glyf.out}, {"head", head(shape.short_glyph_offsets)},
                                      {"hhea", hhea()}, {"hmtx", hmtx()},  {"loca", loca.out},
                                      {"maxp", maxp()}};
  if (shape.kern) tables["kern"] = kern();
  if (shape.gpos) tables["GPOS"] = gpos();

  const auto count = unsigned(tables.size());
  Writer w;
  w.u32(0x00010000).u16(count).u16(0).u16(0).u16(0);
  std::uint32_t offset = 12 + 16 * count;
  for (const auto& [tag, bytes] : tables) {
    for (char c : tag) w.u8(unsigned(c));
    w.u32(0).u32(offset).u32(std::uint32_t(bytes.size()));
    // Rounds up as pad4 does, so a 30-byte table moves the next one on by 32, while the directory
    // keeps the true length.
    offset += (std::uint32_t(bytes.size()) + 3) & ~3u;
  }
  for (const auto& [tag, bytes] : tables) w.bytes(bytes).pad4();
  return w.out;
}

// Expects a four-character tag, as a shorter one would match by its beginning alone.
FontTable font_table(const Bytes& font, const std::string& tag) {
  for (std::size_t i = 0, n = font_u16(font, 4); i < n; ++i) {
    const std::size_t entry = 12 + 16 * i;
    if (std::equal(tag.begin(), tag.end(), font.begin() + std::ptrdiff_t(entry)))
      return {entry, std::uint32_t(font_u16(font, entry + 8)) << 16 | font_u16(font, entry + 10),
              std::uint32_t(font_u16(font, entry + 12)) << 16 | font_u16(font, entry + 14)};
  }
  return {};
}

}  // namespace testing_support

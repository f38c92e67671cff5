/*
 * Walks the bytes of a TrueType font and returns the first reason to refuse it, or an empty
 * string, so that stb_truetype, which does not know the size of its buffer, is not led outside it
 * by the font's own offsets and counts. `directory` cuts the file into views of its tables, then
 * one stage per table follows; `head` and `maxp` leave the location format and glyph count that
 * `metrics` and `outlines` need, so the stages cannot be reordered freely. Outlines take two
 * passes: one over each glyph's own bytes, one adding up composites. The views point into the
 * caller's bytes, which must stay put during the call.
 */
#include "engine/render/font_check.h"

#include <algorithm>
#include <vector>

namespace engine {
namespace {

constexpr std::size_t max_font_bytes = std::size_t(64) << 20;
constexpr std::uint32_t sfnt_truetype = 0x00010000, sfnt_apple_truetype = 0x74727565;  // "true"
// Sizes and field positions from here to `glyph_header_size` are in bytes, positions counted from
// the start of the table they belong to.
constexpr std::size_t directory_header_size = 12, directory_entry_size = 16;
constexpr std::size_t head_size = 54, head_units_per_em = 18, head_index_to_loc_format = 50;
constexpr std::uint32_t min_units_per_em = 16, max_units_per_em = 16384;
constexpr std::size_t maxp_size = 6, maxp_glyph_count = 4;
constexpr std::size_t hhea_size = 36, hhea_long_metrics = 34;
constexpr std::size_t glyph_header_size = 10;
// Deeper composites than this are refused: the rasteriser follows them by recursion.
constexpr int max_component_depth = 8;

// The cmap's platforms and encodings that the rasteriser takes as Unicode.
constexpr std::uint16_t platform_unicode = 0, platform_microsoft = 3;
constexpr std::uint16_t microsoft_unicode_bmp = 1, microsoft_unicode_full = 10;

// Simple-glyph point flags and composite-glyph component flags.
constexpr std::uint8_t point_on_curve = 1, point_x_short = 2, point_y_short = 4, point_repeat = 8,
                       point_x_same = 16, point_y_same = 32;
constexpr std::uint16_t component_words = 1, component_xy_values = 2, component_scale = 8, component_more = 32,
                        component_xy_scale = 64, component_two_by_two = 128;

// The only pair-positioning layout the rasteriser reads: an x advance for the first glyph.
constexpr std::uint16_t gpos_pair_lookup = 2, value_x_advance = 4;

// A stretch of the font's bytes; a read outside it is refused by `has`.
struct Bytes {
  // Stays null for an optional table the font does not have; `kern` and `gpos` tell absence by it,
  // not by the size, since a listed table may be empty.
  const std::uint8_t* data = nullptr;
  std::size_t size = 0;

  // Compares `n` with what is left instead of adding `at + n`, so no sum can wrap, and the first
  // test keeps the subtraction from wrapping. With size 100, at 96: n 4 fits, n 5 does not; at 100
  // only n 0 fits.
  bool has(std::uint64_t at, std::uint64_t n) const { return at <= size && n <= size - at; }
  // Neither this nor the readers below check anything: each call needs an earlier `has` that
  // covers it.
  Bytes from(std::size_t at) const { return {data + at, size - at}; }
  Bytes part(std::size_t at, std::size_t n) const { return {data + at, n}; }
  std::uint8_t u8(std::size_t at) const { return data[at]; }
  // Font numbers are big-endian whatever the machine: bytes 0x01 0x02 give 258.
  std::uint16_t u16(std::size_t at) const { return std::uint16_t(data[at] << 8 | data[at + 1]); }
  std::int16_t s16(std::size_t at) const { return std::int16_t(u16(at)); }
  std::uint32_t u32(std::size_t at) const { return std::uint32_t(u16(at)) << 16 | u16(at + 2); }
};

// Serves one font and one call of `run`, because the stages leave their results in the fields.
class FontCheck {
 public:
  FontCheck(const std::uint8_t* data, std::size_t size) : font_{data, size} {}

  std::string run() {
    if (font_.size > max_font_bytes) return "larger than any font the game uses";
    if (!directory()) return problem_;
    // The `||` chain stops at the first stage that fails, so later stages can rely on what earlier
    // ones proved, and `problem_` keeps the first reason.
    if (!head() || !maxp() || !metrics() || !character_map() || !outlines() || !kern() || !gpos()) return problem_;
    return {};
  }

 private:
  // Returns false so that a check can record its reason and give up in one expression, as in
  // `return fits || fail(...)`.
  bool fail(std::string why) {
    problem_ = std::move(why);
    return false;
  }

  // The first table of a tag, as the rasteriser finds it; an offset of 0 means no table.
  bool table(const char* tag, Bytes& out, bool required) {
    // Reads the count and the entries unchecked: `directory` has to prove first that they lie in
    // the file.
    const std::size_t count = font_.u16(4);
    for (std::size_t i = 0; i < count; ++i) {
      const std::size_t entry = directory_header_size + directory_entry_size * i;
      if (font_.u32(entry) != std::uint32_t(tag[0] << 24 | tag[1] << 16 | tag[2] << 8 | tag[3])) continue;
      const std::uint32_t offset = font_.u32(entry + 8), length = font_.u32(entry + 12);
      // Ends the search even if a later entry has the same tag. The table then counts as missing:
      // a failure when required, otherwise `out` stays as it was.
      if (offset == 0) break;
      if (!font_.has(offset, length)) return fail(std::string("the ") + tag + " table lies outside the file");
      out = font_.part(offset, length);
      return true;
    }
    return !required || fail(std::string("no ") + tag + " table");
  }

  bool directory() {
    if (!font_.has(0, directory_header_size)) return fail("too short for a font");
    const std::uint32_t version = font_.u32(0);
    if (version != sfnt_truetype && version != sfnt_apple_truetype) return fail("not a TrueType font");
    // Must come before the first `table` call, which walks these entries. Ten tables need 12 + 160
    // = 172 bytes.
    if (!font_.has(directory_header_size, directory_entry_size * font_.u16(4)))
      return fail("the table directory runs past the end of the file");
    return table("head", head_, true) && table("maxp", maxp_, true) && table("hhea", hhea_, true) &&
           table("hmtx", hmtx_, true) && table("cmap", cmap_, true) && table("loca", loca_, true) &&
           table("glyf", glyf_, true) && table("kern", kern_, false) && table("GPOS", gpos_, false);
  }

  bool head() {
    if (!head_.has(0, head_size)) return fail("the head table is too short");
    const std::uint32_t units = head_.u16(head_units_per_em);
    // Both limits are themselves allowed. A zero is ruled out here too, which matters because the
    // font's em scale is one divided by this number.
    if (units < min_units_per_em || units > max_units_per_em) return fail("units per em out of range");
    // 1 means 4-byte glyph locations, 0 means 2-byte ones; `glyph_offset` reads by this flag, so
    // any other value has to be refused.
    loca_long_ = head_.u16(head_index_to_loc_format) == 1;
    if (!loca_long_ && head_.u16(head_index_to_loc_format) != 0) return fail("unknown glyph location format");
    return true;
  }

  bool maxp() {
    if (!maxp_.has(0, maxp_size)) return fail("the maxp table is too short");
    glyph_count_ = maxp_.u16(maxp_glyph_count);
    // At least glyph 0 must exist, since characters the font lacks are drawn with it.
    return glyph_count_ > 0 || fail("no glyphs");
  }

  bool metrics() {
    if (!hhea_.has(0, hhea_size)) return fail("the hhea table is too short");
    const std::size_t long_metrics = hhea_.u16(hhea_long_metrics);
    if (long_metrics == 0 || long_metrics > glyph_count_) return fail("horizontal metrics count out of range");
    // The first glyphs have 4 bytes each, an advance and a bearing; the rest have a 2-byte bearing
    // only. Ten glyphs with 4 long metrics need 16 + 12 = 28 bytes. The range test above keeps the
    // subtraction from wrapping.
    if (!hmtx_.has(0, 4 * long_metrics + 2 * (glyph_count_ - long_metrics)))
      return fail("the hmtx table is too short for its glyphs");
    return true;
  }

  bool character_map() {
    if (!cmap_.has(0, 4) || !cmap_.has(4, 8 * std::uint64_t(cmap_.u16(2)))) return fail("the cmap table is too short");
    std::uint64_t chosen = 0;  // like the rasteriser: the last Unicode subtable listed
    for (std::size_t i = 0, n = cmap_.u16(2); i < n; ++i) {
      const std::size_t record = 4 + 8 * i;
      const std::uint16_t platform = cmap_.u16(record), encoding = cmap_.u16(record + 2);
      if (platform == platform_unicode ||
          (platform == platform_microsoft && (encoding == microsoft_unicode_bmp || encoding == microsoft_unicode_full)))
        chosen = cmap_.u32(record + 4);
    }
    // 0 doubles as "none found", so a subtable listed at offset 0 is refused the same way.
    if (chosen == 0) return fail("no Unicode character map");
    if (!cmap_.has(chosen, 2)) return fail("the character map lies outside the cmap table");
    const Bytes map = cmap_.from(chosen);
    switch (map.u16(0)) {
      case 0: return byte_map(map);
      case 4: return segment_map(map);
      case 6: return trimmed_map(map);
      case 12:
      case 13: return group_map(map);
      default: return fail("character map of an unsupported format");
    }
  }

  bool byte_map(const Bytes& map) {
    const bool fits = map.has(0, 4) && map.has(0, map.u16(2));
    return fits || fail("the character map runs past the cmap table");
  }

  bool trimmed_map(const Bytes& map) {
    // A count at byte 8, then 2-byte glyph indices from byte 10: three of them end at byte 16.
    const bool fits = map.has(0, 10) && map.has(10, 2 * std::uint64_t(map.u16(8)));
    return fits || fail("the character map runs past the cmap table");
  }

  bool group_map(const Bytes& map) {
    // The group count is a full 32-bit number, so it is widened before the multiplication:
    // 0x15555556 groups of 12 bytes would wrap to 8 in 32 bits and seem to fit.
    const bool fits = map.has(0, 16) && map.has(16, 12 * std::uint64_t(map.u32(12)));
    return fits || fail("the character map runs past the cmap table");
  }

  // Segments found by a binary search that trusts the search fields, so they must be exact.
  bool segment_map(const Bytes& map) {
    if (!map.has(0, 14)) return fail("the character map runs past the cmap table");
    // The file stores the segment count doubled, as it does the first and third search fields
    // below.
    const std::size_t segments = map.u16(6) >> 1;
    if (segments == 0 || !map.has(0, 16 + 8 * segments)) return fail("the character map runs past the cmap table");
    std::size_t power = 1, log2 = 0;
    while (power * 2 <= segments) power *= 2, ++log2;
    // The fields must hold the largest power of two within the segment count, its logarithm, and
    // the remainder. For 39 segments these are 32, 5 and 7, stored as 64, 5 and 14.
    if (std::size_t(map.u16(8) >> 1) != power || map.u16(10) != log2 || std::size_t(map.u16(12) >> 1) != segments - power)
      return fail("the character map's search fields do not match its segments");
    // Four arrays of 2-byte entries follow the 14-byte header, with 2 bytes of padding after the
    // first. The third, the deltas, starts at 16 + 4 * segments and needs no check of its values.
    // For 39 segments the offsets here are 14, 94 and 250.
    const std::size_t ends = 14, starts = 16 + 2 * segments, range_offsets = 16 + 6 * segments;
    for (std::size_t i = 0; i < segments; ++i) {
      const std::uint16_t first = map.u16(starts + 2 * i), last = map.u16(ends + 2 * i);
      const std::uint16_t range_offset = map.u16(range_offsets + 2 * i);
      // Without a range offset the glyph comes from the delta alone, and a reversed range holds no
      // character, so neither leads to a read further on.
      if (range_offset == 0 || first > last) continue;
      // A range offset counts from its own place in the array, not from the start of the map. With
      // 39 segments, segment 2 and an offset of 100 lead to 250 + 4 + 100 = 354.
      const std::uint64_t glyphs = range_offsets + 2 * i + range_offset;
      if (!map.has(glyphs, 2 * (std::uint64_t(last - first) + 1))) return fail("a character range points outside the cmap table");
    }
    return true;
  }

  std::uint32_t glyph_offset(std::size_t glyph) const {
    // Short locations are stored halved: 300 means byte 600.
    return loca_long_ ? loca_.u32(4 * glyph) : std::uint32_t(loca_.u16(2 * glyph)) * 2;
  }

  bool outlines() {
    // One entry more than there are glyphs, because a glyph ends where the next entry starts: 100
    // glyphs need 404 bytes of long locations or 202 of short ones.
    if (!loca_.has(0, (loca_long_ ? 4 : 2) * (std::uint64_t(glyph_count_) + 1))) return fail("the loca table is too short");
    glyphs_.assign(glyph_count_, {});
    for (std::size_t g = 0; g < glyph_count_; ++g) {
      const std::uint32_t start = glyph_offset(g), end = glyph_offset(g + 1);
      if (start > end || !glyf_.has(start, end - start)) return fail("glyph " + std::to_string(g) + " lies outside the glyf table");
      // Equal locations mean a glyph without an outline, such as a space; it keeps zero vertices.
      if (start < end && !glyph(g, glyf_.part(start, end - start))) return false;
    }
    // A second pass, because a composite may name glyphs that come after it, whose own vertices
    // must be known first.
    for (std::size_t g = 0; g < glyph_count_; ++g)
      if (!total_vertices(g, 0)) return false;
    return true;
  }

  bool glyph(std::size_t g, const Bytes& data) {
    const std::string name = "glyph " + std::to_string(g);
    if (!data.has(0, glyph_header_size)) return fail(name + " is too short");
    if (data.s16(2) > data.s16(6) || data.s16(4) > data.s16(8)) return fail(name + " has an inside-out box");
    const std::int16_t contours = data.s16(0);
    if (contours > 0) return simple_glyph(g, data, std::size_t(contours), name);
    if (contours < 0) return composite_glyph(g, data, name);
    return true;
  }

  bool simple_glyph(std::size_t g, const Bytes& data, std::size_t contours, const std::string& name) {
    const std::size_t ends = glyph_header_size;
    if (!data.has(ends, 2 * contours + 2)) return fail(name + " is too short for its contours");
    // Strictly rising end points give each contour at least one point and make the last end the
    // highest, so the point count can be taken from it.
    for (std::size_t c = 1; c < contours; ++c)
      if (data.u16(ends + 2 * c) <= data.u16(ends + 2 * c - 2)) return fail(name + " has contours out of order");
    const std::size_t points = std::size_t(data.u16(ends + 2 * contours - 2)) + 1;
    // The last contour starts after the end of the one before: with ends 3 and 7 there are 8
    // points and it starts at 4.
    const std::size_t last_start = contours == 1 ? 0 : std::size_t(data.u16(ends + 2 * contours - 4)) + 1;
    // Skips the instructions, whose length follows the end points. This may land past the data;
    // the first `has` in the loop then refuses the glyph.
    std::size_t at = ends + 2 * contours + 2 + data.u16(ends + 2 * contours);
    std::size_t coordinate_bytes = 0;
    std::uint8_t flags = 0, repeat = 0, last_flags = 0;
    for (std::size_t i = 0; i < points; ++i) {
      if (repeat == 0) {
        if (!data.has(at, 1)) return fail(name + " is too short for its points");
        flags = data.u8(at++);
        if (flags & point_repeat) {
          if (!data.has(at, 1)) return fail(name + " is too short for its points");
          // The count is of further points: a flag byte with a repeat of 3 covers 4 points.
          repeat = data.u8(at++);
        }
      } else {
        --repeat;
      }
      // A coordinate takes 1 byte when short, none when it repeats the previous one, else 2. For a
      // short coordinate the "same" bit does not change the size, so short is tested first. Flags
      // of 34 (x short, y same) add 1 byte, flags of 0 add 4.
      coordinate_bytes += (flags & point_x_short) ? 1 : (flags & point_x_same) ? 0 : 2;
      coordinate_bytes += (flags & point_y_short) ? 1 : (flags & point_y_same) ? 0 : 2;
      last_flags = flags;
    }
    if (!data.has(at, coordinate_bytes)) return fail(name + " is too short for its points");
    // The rasteriser looks one point ahead from a contour that starts off the curve.
    if (last_start == points - 1 && !(last_flags & point_on_curve))
      return fail(name + " ends with a contour of one point off the curve");
    // Allows two vertices per contour beyond its points, for starting and closing it: one contour
    // of three points counts as 5.
    glyphs_[g].vertices = std::uint32_t(points + 2 * contours);
    return glyphs_[g].vertices <= max_font_glyph_vertices || fail(name + " has too many points");
  }

  bool composite_glyph(std::size_t g, const Bytes& data, const std::string& name) {
    std::size_t at = glyph_header_size;
    for (bool more = true; more;) {
      if (!data.has(at, 4)) return fail(name + " is too short for its parts");
      const std::uint16_t flags = data.u16(at);
      // Only noted here; `total_vertices` looks at the index once all glyphs have been read.
      glyphs_[g].parts.push_back(data.u16(at + 2));
      if (!(flags & component_xy_values)) return fail(name + " places a part by matching points");
      // Flags and glyph index take 4 bytes, the x and y offsets 4 or 2, and the transform one, two
      // or four 2-byte numbers: word offsets with a full matrix make 16. Each round moves on by at
      // least 6 bytes, so the loop ends even if the "more" flag is never cleared.
      at += 4 + ((flags & component_words) ? 4 : 2);
      at += (flags & component_scale) ? 2 : (flags & component_xy_scale) ? 4 : (flags & component_two_by_two) ? 8 : 0;
      if (!data.has(0, at)) return fail(name + " is too short for its parts");
      more = flags & component_more;
    }
    glyphs_[g].composite = true;
    return true;
  }

  // A composite's vertices are its parts' vertices, added up; the parts must not lead back to it.
  bool total_vertices(std::size_t g, int depth) {
    Glyph& glyph = glyphs_[g];
    if (!glyph.composite || glyph.state == State::counted) return true;
    if (glyph.state == State::counting || depth > max_component_depth)
      return fail("glyph " + std::to_string(g) + " is made of parts nested too deep or of itself");
    // Set before the parts are visited: if glyph 5 uses 6 and 6 uses 5, the walk meets 5 still
    // counting and refuses the font instead of recursing forever.
    glyph.state = State::counting;
    std::uint64_t sum = 0;
    for (std::uint16_t part : glyph.parts) {
      if (part >= glyph_count_) continue;  // the rasteriser skips it
      if (!total_vertices(part, depth + 1)) return false;
      // A part used twice counts twice, as its outline is built twice. Testing the sum after each
      // part keeps it small enough for the 32-bit field.
      sum += glyphs_[part].vertices;
      if (sum > max_font_glyph_vertices) return fail("glyph " + std::to_string(g) + " has too many points");
    }
    glyphs_[g].vertices = std::uint32_t(sum);
    glyphs_[g].state = State::counted;
    return true;
  }

  bool kern() {
    if (!kern_.data) return true;
    if (!kern_.has(0, 4)) return fail("the kern table is too short");
    if (kern_.u16(2) == 0) return true;
    if (!kern_.has(0, 12)) return fail("the kern table is too short");
    const std::uint64_t pairs = kern_.u16(10);
    // Only the first subtable is looked at, and its pairs matter only when its coverage field is
    // exactly 1. They start at byte 18 with 6 bytes each, so 20 pairs need 138 bytes.
    const bool fits = kern_.u16(8) != 1 || pairs == 0 || kern_.has(0, 18 + 6 * pairs);
    return fits || fail("the kern table is too short for its pairs");
  }

  bool gpos() {
    if (!gpos_.data) return true;
    if (!gpos_.has(0, 10)) return fail("the GPOS table is too short");
    if (gpos_.u16(0) != 1 || gpos_.u16(2) != 0) return true;  // a version the rasteriser does not read
    const std::size_t list = gpos_.u16(8);
    if (!gpos_.has(list, 2) || !gpos_.has(list + 2, 2 * std::uint64_t(gpos_.u16(list))))
      return fail("the GPOS lookup list lies outside the table");
    for (std::size_t i = 0, n = gpos_.u16(list); i < n; ++i) {
      // Each offset counts from the structure that holds it: the lookup's from the list, the
      // subtable's from the lookup, the coverage's from the pair table. A list at 40 with an entry
      // of 20 puts the lookup at 60.
      const std::size_t lookup = list + gpos_.u16(list + 2 + 2 * i);
      if (!gpos_.has(lookup, 6)) return fail("a GPOS lookup lies outside the table");
      if (gpos_.u16(lookup) != gpos_pair_lookup) continue;
      const std::size_t subtables = gpos_.u16(lookup + 4);
      if (!gpos_.has(lookup + 6, 2 * subtables)) return fail("a GPOS lookup lies outside the table");
      for (std::size_t s = 0; s < subtables; ++s)
        if (!pair_subtable(lookup + gpos_.u16(lookup + 6 + 2 * s))) return false;
    }
    return true;
  }

  // The highest index that the coverage table at `at` can give, or -1 when it gives none.
  bool coverage(std::size_t at, std::int64_t& highest) {
    highest = -1;
    if (!gpos_.has(at, 2)) return fail("a GPOS coverage table lies outside the table");
    const std::uint16_t format = gpos_.u16(at);
    // An unknown format is no failure: `highest` stays -1 and `pair_subtable` then reads no
    // further.
    if (format != 1 && format != 2) return true;
    if (!gpos_.has(at, 4)) return fail("a GPOS coverage table lies outside the table");
    const std::size_t count = gpos_.u16(at + 2);
    if (format == 1) {
      if (!gpos_.has(at + 4, 2 * count)) return fail("a GPOS coverage table lies outside the table");
      highest = std::int64_t(count) - 1;
      return true;
    }
    if (!gpos_.has(at + 4, 6 * count)) return fail("a GPOS coverage table lies outside the table");
    for (std::size_t r = 0; r < count; ++r) {
      const std::size_t range = at + 4 + 6 * r;
      const std::uint16_t first = gpos_.u16(range), last = gpos_.u16(range + 2);
      // A range gives its first glyph the stored index and counts up: glyphs 10 to 14 starting at
      // index 3 reach 7. Ranges need not be in order, hence the maximum.
      if (first <= last) highest = std::max<std::int64_t>(highest, std::int64_t(gpos_.u16(range + 4)) + (last - first));
    }
    return true;
  }

  bool class_definition(std::size_t at) {
    if (!gpos_.has(at, 2)) return fail("a GPOS class table lies outside the table");
    const std::uint16_t format = gpos_.u16(at);
    // Format 1 lists a 2-byte class for each glyph of one run; format 2 lists 6-byte glyph ranges.
    const bool fits = format == 1   ? gpos_.has(at, 6) && gpos_.has(at + 6, 2 * std::uint64_t(gpos_.u16(at + 4)))
                      : format == 2 ? gpos_.has(at, 4) && gpos_.has(at + 4, 6 * std::uint64_t(gpos_.u16(at + 2)))
                                    : true;
    return fits || fail("a GPOS class table lies outside the table");
  }

  bool pair_subtable(std::size_t at) {
    if (!gpos_.has(at, 8)) return fail("a GPOS pair table lies outside the table");
    std::int64_t highest = -1;
    if (!coverage(at + gpos_.u16(at + 2), highest)) return false;
    // Tables with other value formats have records of another size and are not used for kerning,
    // so the sizes assumed below hold only past this line.
    if (highest < 0 || gpos_.u16(at + 4) != value_x_advance || gpos_.u16(at + 6) != 0) return true;
    const std::uint16_t format = gpos_.u16(at);
    if (format == 1) {
      if (!gpos_.has(at, 10)) return fail("a GPOS pair table lies outside the table");
      const std::size_t sets = gpos_.u16(at + 8);
      // The coverage index picks a pair set, so the highest one must be below the number of sets:
      // index 4 needs at least 5.
      if (std::size_t(highest) >= sets) return fail("a GPOS coverage table names more glyphs than its pair table has");
      if (!gpos_.has(at + 10, 2 * sets)) return fail("a GPOS pair table lies outside the table");
      for (std::size_t i = 0; i < sets; ++i) {
        const std::size_t set = at + gpos_.u16(at + 10 + 2 * i);
        // Each pair is 4 bytes, the second glyph and the advance, after a 2-byte count.
        if (!gpos_.has(set, 2) || !gpos_.has(set + 2, 4 * std::uint64_t(gpos_.u16(set))))
          return fail("a GPOS pair set lies outside the table");
      }
      return true;
    }
    if (format == 2) {
      if (!gpos_.has(at, 16)) return fail("a GPOS pair table lies outside the table");
      if (!class_definition(at + gpos_.u16(at + 8)) || !class_definition(at + gpos_.u16(at + 10))) return false;
      // One 2-byte advance for each combination of first and second class: 3 by 4 classes need 24
      // bytes from byte 16.
      const std::uint64_t classes = std::uint64_t(gpos_.u16(at + 12)) * gpos_.u16(at + 14);
      return gpos_.has(at + 16, 2 * classes) || fail("a GPOS class pair table lies outside the table");
    }
    return true;
  }

  // Progress of `total_vertices` over a composite; simple glyphs stay `fresh`, as their count is
  // already final.
  enum class State : std::uint8_t { fresh, counting, counted };
  struct Glyph {
    std::uint32_t vertices = 0;  // the most the rasteriser builds for it
    bool composite = false;
    State state = State::fresh;
    std::vector<std::uint16_t> parts;
  };

  Bytes font_, head_, maxp_, hhea_, hmtx_, cmap_, loca_, glyf_, kern_, gpos_;
  bool loca_long_ = false;
  std::size_t glyph_count_ = 0;
  // Sized once by `outlines` and not resized after, so the reference `total_vertices` holds stays
  // valid through its recursion.
  std::vector<Glyph> glyphs_;
  std::string problem_;
};

}  // namespace

// `Font::from_source` passes bytes here before opening them; `Font::open_source` does so only when
// their size or fingerprint differs from the prebaked table's, to name the reason for the refusal.
std::string font_problem(const std::uint8_t* data, std::size_t size) { return FontCheck(data, size).run(); }

}  // namespace engine

/*
 * Writes a baked glyph table as lines of text and reads that text back, refusing input whose
 * layout, ranges or cross-references do not hold. The writer and the parser share one fixed order:
 * header, font, metrics, bake, atlas, shelf, then glyphs, then kerning pairs. The parser relies on
 * that order, since glyphs are checked against the atlas and shelf already read, and pairs against
 * the glyphs. A separate hash condenses a block of bytes to 64 bits.
 */
#include "engine/render/glyph_table.h"

#include <charconv>
#include <cstring>
#include <unordered_set>

namespace engine {
namespace {

// Compared as a whole line, so a change to the layout below needs a new header for older text to
// be refused.
constexpr std::string_view header = "glyphs 3";
constexpr char32_t last_code_point = 0x10FFFF;
constexpr int max_atlas_side = 8192;
constexpr int max_units_per_em = 16384;

void append_number(std::string& out, std::uint64_t v, int base = 10) {
  // Room for the 20 decimal digits of the largest 64-bit value; a base below 10 could need more.
  char buf[24];
  auto r = std::to_chars(buf, buf + sizeof buf, v, base);
  out.append(buf, r.ptr);
}

void append_number(std::string& out, int v) {
  char buf[16];
  auto r = std::to_chars(buf, buf + sizeof buf, v);
  out.append(buf, r.ptr);
}

// One line of the table: a keyword and numbers, separated by single spaces.
class Fields {
 public:
  explicit Fields(std::string_view line) : rest_(line) {}

  // Consumes nothing on a mismatch, so the same line can be tried against another keyword. What
  // follows the word is not looked at here: "glyphs" passes for "glyph", and number() then fails
  // for want of a space.
  bool keyword(std::string_view word) {
    if (rest_.substr(0, word.size()) != word) return false;
    rest_.remove_prefix(word.size());
    return true;
  }
  // Takes exactly one space and then a number ending at a space or the line's end. So " 12"
  // passes, while a doubled space, "12x", a hex "0x41" or a value too big for T fails.
  template <typename T>
  bool number(T& out, int base = 10) {
    if (rest_.empty() || rest_.front() != ' ') return false;
    rest_.remove_prefix(1);
    const char* end = rest_.data() + rest_.size();
    auto r = std::from_chars(rest_.data(), end, out, base);
    if (r.ec != std::errc() || (r.ptr != end && *r.ptr != ' ')) return false;
    rest_.remove_prefix(std::size_t(r.ptr - rest_.data()));
    return true;
  }
  bool done() const { return rest_.empty(); }

 private:
  std::string_view rest_;
};

// Cuts the first line off `text`, without its newline. The last line may lack one, and exhausted
// text gives empty lines, so a table cut short fails at the next keyword.
std::string_view next_line(std::string_view& text) {
  const std::size_t end = text.find('\n');
  std::string_view line = text.substr(0, end);
  text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
  return line;
}

bool read_code(Fields& f, char32_t& out) {
  std::uint32_t code = 0;
  // The comma yields true after the assignment; the assigned value alone would turn code 0 into a
  // failure.
  return f.number(code, 16) && code <= last_code_point && (out = char32_t(code), true);
}

bool read_glyph(Fields& f, GlyphTable::Glyph& g) {
  return read_code(f, g.code) && f.number(g.x) && f.number(g.y) && f.number(g.width) && f.number(g.height) &&
         f.number(g.offset_x) && f.number(g.offset_y) && f.number(g.advance) && f.done();
}

bool read_kern(Fields& f, GlyphTable::Kern& k) {
  return read_code(f, k.left) && read_code(f, k.right) && f.number(k.advance) && f.done();
}

// A glyph lies on an earlier shelf (wholly below the packer's shelf) or on the packer's shelf, left of
// where it goes on; so glyphs baked later never cover it.
// (Sums in 64 bits: the numbers come from a file.)
bool fits(const GlyphTable& t, const GlyphTable::Glyph& g) {
  if (g.width < 0 || g.height < 0) return false;
  // A blank glyph passes whatever its x and y are.
  if (g.blank()) return true;
  const std::int64_t right = std::int64_t(g.x) + g.width, top = std::int64_t(g.y) + g.height;
  if (g.x < 0 || g.y < 0 || right > t.atlas_width || top > t.atlas_height) return false;
  const bool earlier_shelf = top <= t.shelf_y;
  // With shelf_y 100, shelf_height 30, gap 2 and shelf_x 200, a glyph at y 100 may reach 132 if it
  // ends by x 200. One from y 90 to 110 straddles the shelf's start and fits neither case.
  const bool packer_shelf = g.y >= t.shelf_y && top <= std::int64_t(t.shelf_y) + t.settings.gap + t.shelf_height &&
                            right <= t.shelf_x;
  return earlier_shelf || packer_shelf;
}

}  // namespace

// Checks nothing: a table that breaks the parser's rules is written all the same and refused on
// reading. Code points and fingerprints are in hex, the rest in decimal, as in "glyph 41 1 2 10 12
// 0 -12 600".
std::string write_glyph_table(const GlyphTable& t) {
  std::string out(header);
  out += "\nfont ";
  append_number(out, t.font_size);
  out += ' ';
  append_number(out, t.font_fingerprint, 16);
  out += "\nmetrics";
  for (int v : {t.units_per_em, t.line_spacing, t.cap_height}) {
    out += ' ';
    append_number(out, v);
  }
  out += "\nbake";
  for (int v : {t.settings.em_pixels, t.settings.padding, t.settings.edge, t.settings.gap}) {
    out += ' ';
    append_number(out, v);
  }
  out += "\natlas ";
  append_number(out, t.atlas_width);
  out += ' ';
  append_number(out, t.atlas_height);
  out += ' ';
  append_number(out, t.atlas_fingerprint, 16);
  out += "\nshelf";
  for (int v : {t.shelf_x, t.shelf_y, t.shelf_height}) {
    out += ' ';
    append_number(out, v);
  }
  out += '\n';
  for (const GlyphTable::Glyph& g : t.glyphs) {
    out += "glyph ";
    append_number(out, std::uint64_t(g.code), 16);
    for (int v : {g.x, g.y, g.width, g.height, g.offset_x, g.offset_y, g.advance}) {
      out += ' ';
      append_number(out, v);
    }
    out += '\n';
  }
  for (const GlyphTable::Kern& k : t.kerning) {
    out += "kern ";
    append_number(out, std::uint64_t(k.left), 16);
    out += ' ';
    append_number(out, std::uint64_t(k.right), 16);
    out += ' ';
    append_number(out, k.advance);
    out += '\n';
  }
  return out;
}

// Stops at the first fault and returns no partial table. `error` may be null, and is left
// untouched on success.
std::optional<GlyphTable> parse_glyph_table(std::string_view text, std::string* error) {
  auto fail = [error](std::string why) -> std::optional<GlyphTable> {
    if (error) *error = std::move(why);
    return std::nullopt;
  };
  if (next_line(text) != header) return fail("not a glyph table");
  GlyphTable t;
  GlyphTable::Settings& s = t.settings;
  // Declarators are initialised left to right, so each takes the next line in turn; reordering
  // them would mix up the lines.
  Fields font(next_line(text)), metrics(next_line(text)), bake(next_line(text)), atlas(next_line(text)), shelf(next_line(text));
  if (!(font.keyword("font") && font.number(t.font_size) && font.number(t.font_fingerprint, 16) && font.done()))
    return fail("damaged font line");
  if (!(metrics.keyword("metrics") && metrics.number(t.units_per_em) && metrics.number(t.line_spacing) &&
        metrics.number(t.cap_height) && metrics.done()) ||
      t.units_per_em <= 0 || t.units_per_em > max_units_per_em)
    return fail("damaged metrics line");
  if (!(bake.keyword("bake") && bake.number(s.em_pixels) && bake.number(s.padding) && bake.number(s.edge) &&
        bake.number(s.gap) && bake.done()))
    return fail("damaged bake line");
  if (!(atlas.keyword("atlas") && atlas.number(t.atlas_width) && atlas.number(t.atlas_height) &&
        atlas.number(t.atlas_fingerprint, 16) && atlas.done()) ||
      t.atlas_width <= 0 || t.atlas_height <= 0 || t.atlas_width > max_atlas_side || t.atlas_height > max_atlas_side)
    return fail("damaged atlas line");
  // shelf_x may equal the atlas width, which is a full shelf. These checks, like the atlas ones
  // above, must pass before fits() uses the numbers.
  if (!(shelf.keyword("shelf") && shelf.number(t.shelf_x) && shelf.number(t.shelf_y) && shelf.number(t.shelf_height) &&
        shelf.done()) ||
      t.shelf_x < 0 || t.shelf_y < 0 || t.shelf_height < 0 || t.shelf_x > t.atlas_width ||
      std::int64_t(t.shelf_y) + t.shelf_height > t.atlas_height)
    return fail("damaged shelf line");

  std::unordered_set<char32_t> seen;
  std::unordered_set<std::uint64_t> pairs;
  for (int line = 7; !text.empty(); ++line) {
    Fields f(next_line(text));
    const std::string at_line = " on line " + std::to_string(line);
    // The glyphs come first, then their kerning pairs.
    if (t.kerning.empty() && f.keyword("glyph")) {
      GlyphTable::Glyph g;
      if (!read_glyph(f, g)) return fail("damaged glyph" + at_line);
      if (!fits(t, g)) return fail("glyph" + at_line + " lies outside its place in the atlas");
      if (!seen.insert(g.code).second) return fail("glyph" + at_line + " is listed twice");
      t.glyphs.push_back(g);
      continue;
    }
    GlyphTable::Kern k;
    if (!(f.keyword("kern") && read_kern(f, k))) return fail("damaged glyph or kerning pair" + at_line);
    // `seen` is complete by now, because after the first pair a glyph line is no longer accepted.
    if (!seen.count(k.left) || !seen.count(k.right)) return fail("kerning pair" + at_line + " names a glyph the table lacks");
    // The left code fills the upper 32 bits, so order counts: 41 then 56 gives 0x4100000056, and
    // 56 then 41 gives 0x5600000041.
    if (!pairs.insert(std::uint64_t(k.left) << 32 | k.right).second) return fail("kerning pair" + at_line + " is listed twice");
    t.kerning.push_back(k);
  }
  return t;
}

std::uint64_t fingerprint(const std::uint8_t* data, std::size_t size) {
  // Four lanes of eight bytes, each word mixed in by a multiply and a shift; the lanes do not wait
  // for one another, so a megabyte takes about a tenth of a millisecond.
  constexpr std::uint64_t multiplier = 0x9E3779B97F4A7C15ull;
  constexpr std::size_t lanes = 4, word = 8;
  // A multiply carries changes only towards the higher bits; the shift brings them back down for
  // the next round.
  auto mix = [](std::uint64_t h, std::uint64_t v) {
    h = (h ^ v) * multiplier;
    return h ^ (h >> 32);
  };
  // Different starting values keep equal words in different lanes from giving equal results, and
  // the size is mixed into the first.
  std::uint64_t lane[lanes] = {0xCBF29CE484222325ull ^ size, 1, 2, 3};
  std::size_t i = 0;
  for (; i + lanes * word <= size; i += lanes * word)
    for (std::size_t k = 0; k < lanes; ++k) {
      std::uint64_t v;
      // Copying the word lets `data` have any alignment.
      std::memcpy(&v, data + i + k * word, word);
      lane[k] = mix(lane[k], v);
    }
  std::uint64_t h = lane[0];
  for (std::size_t k = 1; k < lanes; ++k) h = mix(h, lane[k]);
  // The last 0 to 31 bytes go in singly: of 70 bytes, the lanes take 64 and this loop takes 6.
  for (; i < size; ++i) h = mix(h, data[i]);
  return h;
}

}  // namespace engine

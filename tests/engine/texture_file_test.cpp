// Texture files with their mip chain: round trips, every refusal, older versions, and reading a
// band of rows at a time giving exactly what reading whole levels gives.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/assets/byte_io.h"
#include "engine/assets/texture_file.h"
#include "engine/render/mip_levels.h"

namespace {

using engine::PixelFormat;
using engine::TextureData;
using Bytes = std::vector<std::uint8_t>;

// The tag takes 4 bytes and the five u32 header fields (version, width, height, format, levels)
// take 20, so the first level's encoding begins at 24.
constexpr std::size_t encoding_offset = 24;  // of level 0

// A picture whose rows alternate between noise and flat colour, so its runs and literal stretches
// both reach over the ends of rows.
TextureData striped(std::uint32_t w, std::uint32_t h, PixelFormat f) {
  // Rows 2, 5, 8 and so on hold one colour and give runs, while the rows between them change from
  // pixel to pixel and give literals. The values depend only on position and channel, so the same
  // arguments yield the same picture each time.
  TextureData t{w, h, f, {}};
  const std::size_t bpp = engine::bytes_per_pixel(f);
  t.pixels.resize(std::size_t(w) * h * bpp);
  for (std::uint32_t y = 0; y < h; ++y)
    for (std::uint32_t x = 0; x < w; ++x)
      for (std::size_t k = 0; k < bpp; ++k)
        t.pixels[(std::size_t(y) * w + x) * bpp + k] = y % 3 == 2 ? std::uint8_t(40 + k) : std::uint8_t(x * 37 + y * 11 + k * 5);
  return t;
}

// Builds the full chain down to 1 x 1, which the encoder's callers here rely on: a 4 x 4 picture
// gives 4 x 4, 2 x 2 and 1 x 1. The loop goes on while either side is above 1, so narrow pictures
// reach the end too.
std::vector<TextureData> chain_of(TextureData level0) {
  std::vector<TextureData> levels{std::move(level0)};
  while (levels.back().width > 1 || levels.back().height > 1) levels.push_back(engine::half_size(levels.back()));
  return levels;
}

// Every level of a file, read `band` rows at a time; empty when the file does not open.
std::vector<Bytes> read_levels(const Bytes& file, std::uint32_t band) {
  auto reader = engine::TextureReader::open(file.data(), file.size());
  if (!reader) return {};
  std::vector<Bytes> levels;
  const std::size_t bpp = engine::bytes_per_pixel(reader->format());
  while (reader->level() < reader->levels()) {
    // Taken before any row is read, because reading a level's last row moves the reader on and
    // these calls then describe the next level.
    const std::uint32_t w = reader->level_width(), h = reader->level_height();
    Bytes level(std::size_t(w) * h * bpp);
    for (std::uint32_t y = 0; y < h; y += band) {
      // The last band may be shorter: 5 rows in bands of 2 are read as 2, 2 and 1. Asking for more
      // rows than remain would be refused.
      const std::uint32_t rows = std::min(band, h - y);
      // The row count starts again at 0 on each level.
      EXPECT_EQ(reader->rows_read(), y);
      EXPECT_TRUE(reader->read_rows(level.data() + std::size_t(y) * w * bpp, rows));
    }
    levels.push_back(std::move(level));
  }
  return levels;
}

// Why streaming `file` a row at a time stops, from its header or from its rows; empty when every
// level reads to its end.
std::string streaming_damage(const Bytes& file) {
  std::string error;
  // Opening as a stream checks less up front than open does, so damage in the pixel data may show
  // only while rows are read. That is why both this call and the loop below can give the answer.
  auto reader = engine::TextureReader::stream(engine::PackedBytes::raw(file.data(), file.size()), &error);
  if (!reader) return error.empty() ? "refused without a reason" : error;
  // One row of level 0 is big enough for the whole loop, since later levels are never wider.
  Bytes row(std::size_t(reader->width()) * engine::bytes_per_pixel(reader->format()));
  while (reader->level() < reader->levels())
    if (!reader->read_rows(row.data(), 1)) {
      // Damage must be final: a second read may not carry on from wherever the first one stopped,
      // and the reason has to remain available afterwards.
      EXPECT_FALSE(reader->read_rows(row.data(), 1)) << "a read after the damage";
      return reader->error().empty() ? "stopped without a reason" : reader->error();
    }
  return "";
}

std::vector<Bytes> pixels_of(const std::vector<TextureData>& levels) {
  std::vector<Bytes> out;
  for (const auto& l : levels) out.push_back(l.pixels);
  return out;
}

// Odd sizes and both pixel formats make runs end in the middle of rows and bands, so the reader
// has to carry a half-used run from one read_rows call to the next.
TEST(TextureChain, RoundTripsEveryLevelWhateverTheBandHeight) {
  struct Case { std::uint32_t w, h; PixelFormat format; } cases[] = {
      {7, 5, PixelFormat::rgba8}, {13, 3, PixelFormat::a8}, {5, 9, PixelFormat::rgba8}, {33, 17, PixelFormat::a8}};
  for (const auto& c : cases) {
    const auto chain = chain_of(striped(c.w, c.h, c.format));
    const Bytes file = engine::encode_texture(chain);
    // Guards the test's own premise. If the encoder chose raw storage for this picture, the band
    // checks would pass without ever splitting a run.
    ASSERT_EQ(file[encoding_offset], 1) << c.w << "x" << c.h << ": stored as runs, so runs cross rows";
    for (std::uint32_t band : {1u, 2u, 3u, c.h}) EXPECT_EQ(read_levels(file, band), pixels_of(chain)) << c.w << "x" << c.h << " band " << band;
    // decode_texture hands back only the largest level, so it is compared with the first of the
    // chain.
    const auto level0 = engine::decode_texture(file.data(), file.size());
    ASSERT_TRUE(level0);
    EXPECT_EQ(level0->pixels, chain[0].pixels);
    // Tries each shorter length from 0 up to one byte less than the whole, so a cut within the
    // header, an encoding word, a run or the last pixel must be refused.
    for (std::size_t n = 0; n < file.size(); ++n) ASSERT_FALSE(engine::TextureReader::open(file.data(), n)) << "cut at " << n;
  }
}

// The 4 x 4 picture has levels of 4, 2 and 1 rows. A request may not reach over the end of a
// level, even though the next level has rows to offer.
TEST(TextureChain, ReaderRefusesRowsItDoesNotHave) {
  const Bytes file = engine::encode_texture(chain_of(striped(4, 4, PixelFormat::a8)));
  auto reader = engine::TextureReader::open(file.data(), file.size());
  ASSERT_TRUE(reader);
  // Filled with a marker value so that a refused read which still wrote something would show.
  Bytes rows(16, 0xee);
  EXPECT_FALSE(reader->read_rows(rows.data(), 5));
  EXPECT_EQ(rows, Bytes(16, 0xee)) << "nothing written";
  // Succeeds only if the refused request before it left the reader at row 0.
  EXPECT_TRUE(reader->read_rows(rows.data(), 4));
  EXPECT_EQ(reader->level(), 1u);
  EXPECT_FALSE(reader->read_rows(rows.data(), 3)) << "level 1 is 2 x 2";
  EXPECT_TRUE(reader->read_rows(rows.data(), 2));
  EXPECT_TRUE(reader->read_rows(rows.data(), 1));
  EXPECT_FALSE(reader->read_rows(rows.data(), 1)) << "past the last level";
}

TEST(TextureChain, SkippedLevelsLeaveTheNextOnesAsReadWhole) {
  // Runs and raw levels both: the noisy picture's small levels are stored raw.
  for (PixelFormat format : {PixelFormat::a8, PixelFormat::rgba8}) {
    const auto chain = chain_of(striped(33, 17, format));
    const Bytes file = engine::encode_texture(chain);
    // Starts from each smaller level in turn, so every boundary between levels is crossed by
    // skipping at least once, up to the 1 x 1 level at the end.
    for (std::uint32_t first = 1; first < chain.size(); ++first) {
      auto reader = engine::TextureReader::open(file.data(), file.size());
      ASSERT_TRUE(reader);
      // Skipping must leave the reader exactly at the next level's first byte; one byte off and
      // the comparison below would fail.
      for (std::uint32_t l = 0; l < first; ++l) ASSERT_TRUE(reader->skip_level()) << "level " << l;
      ASSERT_EQ(reader->level(), first);
      Bytes level(chain[first].pixels.size());
      ASSERT_TRUE(reader->read_rows(level.data(), reader->level_height()));
      EXPECT_EQ(level, chain[first].pixels) << "level " << first;
    }
  }
}

TEST(TextureChain, SkippingAStreamedFileFindsItsDamage) {
  const Bytes whole = engine::encode_texture(chain_of(striped(33, 17, PixelFormat::a8)));
  // One cut falls well inside the data; the other removes just the final byte, so the damage lies
  // in the last level.
  for (std::size_t cut : {whole.size() / 3, whole.size() - 1}) {
    const Bytes file(whole.begin(), whole.begin() + std::ptrdiff_t(cut));
    std::string error;
    auto reader = engine::TextureReader::stream(engine::PackedBytes::raw(file.data(), file.size()), &error);
    if (!reader) {  // the first level's size already runs past the cut
      EXPECT_NE(error, "") << "cut at " << cut;
      continue;
    }
    // The loop stops either at the end of the chain or at a failed skip. The error checked after
    // it tells the two apart, so a cut that went unnoticed fails the test.
    while (reader->level() < reader->levels() && reader->skip_level()) {
    }
    EXPECT_FALSE(reader->error().empty()) << "cut at " << cut;
    EXPECT_FALSE(reader->skip_level()) << "nothing after the damage";
  }
}

TEST(TextureChain, NoSkipInsideALevelOrPastTheLast) {
  const Bytes file = engine::encode_texture(chain_of(striped(4, 4, PixelFormat::a8)));
  auto reader = engine::TextureReader::open(file.data(), file.size());
  ASSERT_TRUE(reader);
  Bytes rows(16);
  ASSERT_TRUE(reader->read_rows(rows.data(), 1));
  // Skipping is allowed only from the start of a level. The refusal changes nothing, so the
  // remaining 3 rows can still be read below.
  EXPECT_FALSE(reader->skip_level()) << "a row of level 0 has been read";
  ASSERT_TRUE(reader->read_rows(rows.data(), 3));
  EXPECT_TRUE(reader->skip_level());
  EXPECT_TRUE(reader->skip_level());
  // After the last level, level() equals levels(), which is the condition the reading loops here
  // use to stop.
  EXPECT_EQ(reader->level(), reader->levels());
  EXPECT_FALSE(reader->skip_level()) << "past the last level";
}

// A file put together by hand: a 2 x 2 A8 picture with its chain unless told otherwise, in version 4
// (each level's size written after its encoding: the bytes that follow it in level_bytes, unless
// told otherwise) or in version 3 (no sizes).
struct HandMade {
  // The defaults describe an undamaged picture: level 0 is raw with pixels 1 to 4, level 1 is raw
  // with the single pixel 9. Each test case changes just what it wants broken, so the refusal has
  // one cause.
  std::uint32_t version = 4, width = 2, height = 2, format = 2, levels = 2;
  std::vector<Bytes> level_bytes{{0, 0, 0, 0, 1, 2, 3, 4}, {0, 0, 0, 0, 9}};  // u32 encoding, then pixels
  // Keyed by level index. Levels not listed get their true size, so a case can lie about one level
  // and leave the other correct.
  std::map<std::size_t, std::uint32_t> level_size;  // instead of the bytes after the encoding
  Bytes tail;

  Bytes bytes() const {
    engine::ByteWriter w;
    w.tag("DTEX");
    for (std::uint32_t v : {version, width, height, format, levels}) w.u32(v);
    for (std::size_t i = 0; i < level_bytes.size(); ++i) {
      const Bytes& l = level_bytes[i];
      // A level given with fewer than 4 bytes is written as it stands and gets no size field,
      // which keeps bytes() from reading past the end of a short vector.
      const std::size_t encoding = std::min<std::size_t>(4, l.size());
      w.bytes(l.data(), encoding);
      if (version >= 4 && l.size() >= 4) w.u32(level_size.count(i) ? level_size.at(i) : std::uint32_t(l.size() - 4));
      w.bytes(l.data() + encoding, l.size() - encoding);
    }
    w.bytes(tail.data(), tail.size());
    return w.data();
  }
};

// Takes its argument by value, so the table's entry stays unchanged and can be written again in
// the other version.
HandMade in_version(std::uint32_t version, HandMade f) {
  f.version = version;
  return f;
}

// Refused whole, with `why`; and streamed, the same damage is found when the rows that hold it are
// read, for the same reason, and nothing is read after it.
void expect_refused(const char* what, const Bytes& bytes, const char* why) {
  std::string error;
  EXPECT_FALSE(engine::TextureReader::open(bytes.data(), bytes.size(), &error)) << what;
  EXPECT_NE(error.find(why), std::string::npos) << what << ": " << error;
  EXPECT_FALSE(engine::decode_texture(bytes.data(), bytes.size())) << what;
  // Streaming must end with the same reason as opening whole. A caller can then move between the
  // two without losing the explanation.
  std::string streamed_error = streaming_damage(bytes);
  EXPECT_NE(streamed_error.find(why), std::string::npos) << what << " streamed: " << streamed_error;
}

TEST(TextureChain, DamagedFilesAreRefusedWithAReason) {
  // A run record is a little-endian u32 whose top bit marks a run and whose remaining bits hold
  // the count, followed by one pixel. So 5, 0, 0, 0x80, 3 means five pixels of value 3, one more
  // than the four of a 2 x 2 level, and a count of 0 is the empty run.
  struct Case { const char* what; HandMade file; const char* why; } cases[] = {
      {"no levels", [] { HandMade f; f.levels = 0; f.level_bytes.clear(); return f; }(), "level count"},
      {"part of the chain", [] { HandMade f; f.width = f.height = 4; f.levels = 2; return f; }(), "level count"},
      {"more levels than the chain", [] { HandMade f; f.levels = 3; f.level_bytes.push_back({0, 0, 0, 0, 9}); return f; }(), "level count"},
      {"a level missing", [] { HandMade f; f.level_bytes.pop_back(); return f; }(), "truncated level"},
      {"a level too short", [] { HandMade f; f.level_bytes[1] = {0, 0, 0, 0}; return f; }(), "does not match the size"},
      {"unknown encoding of a smaller level", [] { HandMade f; f.level_bytes[1] = {7, 0, 0, 0, 9}; return f; }(), "unknown pixel encoding"},
      {"a run reaching into the next level", [] { HandMade f; f.level_bytes = {{1, 0, 0, 0, 5, 0, 0, 0x80, 3}}; f.levels = 2; return f; }(), "damaged pixel runs"},
      {"an empty run", [] { HandMade f; f.level_bytes[0] = {1, 0, 0, 0, 0, 0, 0, 0x80, 3}; return f; }(), "damaged pixel runs"},
      {"bytes after the last level", [] { HandMade f; f.tail = {0}; return f; }(), "after the last level"},
      {"too wide", [] { HandMade f; f.width = engine::max_texture_side + 1; return f; }(), "bad size"},
      {"no rows", [] { HandMade f; f.height = 0; return f; }(), "bad size"},
      {"unknown format", [] { HandMade f; f.format = 3; return f; }(), "unknown pixel format"},
      {"unknown version", [] { HandMade f; f.version = 5; return f; }(), "unknown texture version"},
  };
  for (const std::uint32_t version : {3u, 4u}) {
    const Bytes whole = in_version(version, HandMade()).bytes();
    // Without this check a mistake in HandMade itself would make every case below look correctly
    // refused.
    ASSERT_TRUE(engine::decode_texture(whole.data(), whole.size())) << "the undamaged file, version " << version;
    for (const auto& c : cases) {
      SCOPED_TRACE("version " + std::to_string(version));
      // The unknown-version case keeps its own 5; rewriting it to 3 or 4 would turn it into a
      // valid picture.
      expect_refused(c.what, c.file.version == 5 ? c.file.bytes() : in_version(version, c.file).bytes(), c.why);
    }
  }
}

TEST(TextureChain, LevelSizesThatDoNotMatchTheirLevelsAreRefused) {
  // Level 0 as one run of four pixels: a record of five bytes.
  const Bytes one_run = {1, 0, 0, 0, 4, 0, 0, 0x80, 3};
  struct Case { const char* what; HandMade file; const char* why; } cases[] = {
      {"runs followed by a byte of their level they do not use", [&] { HandMade f; f.level_bytes[0] = one_run; f.level_bytes[0].push_back(0); return f; }(), "damaged pixel runs"},
      {"runs said to take fewer bytes than they do", [&] { HandMade f; f.level_bytes[0] = one_run; f.level_size[0] = 4; return f; }(), "damaged pixel runs"},
      {"runs said to run past the end of the file", [&] { HandMade f; f.level_bytes[0] = one_run; f.level_size[0] = 1000; return f; }(), "damaged pixel runs"},
      {"raw pixels said to be fewer than the level has", [] { HandMade f; f.level_size[1] = 0; f.tail = {9}; return f; }(), "does not match the size"},
      {"raw pixels said to be more than the level has", [] { HandMade f; f.level_size[0] = 5; return f; }(), "does not match the size"},
  };
  // Shows that the run record is valid with its true size, so the refusals below come from the
  // sizes alone.
  HandMade undamaged;
  undamaged.level_bytes[0] = one_run;
  const Bytes good = undamaged.bytes();
  ASSERT_TRUE(engine::TextureReader::open(good.data(), good.size())) << "the undamaged file";
  for (const auto& c : cases) expect_refused(c.what, c.file.bytes(), c.why);
}

// From version 4 a level is passed over in one step over its size: damage inside its runs is not
// looked for (the level is not used), while reading it, or opening the file whole, finds it.
TEST(TextureChain, ALevelPassedOverIsNotLookedInto) {
  HandMade f;
  f.level_bytes[0] = {1, 0, 0, 0, 0, 0, 0, 0x80, 3};  // an empty run: damaged
  const Bytes file = f.bytes();
  auto reader = engine::TextureReader::stream(engine::PackedBytes::raw(file.data(), file.size()));
  ASSERT_TRUE(reader);
  // Steps over the 5 bytes named by the size field, so the empty run is never decoded.
  ASSERT_TRUE(reader->skip_level());
  std::uint8_t pixel = 0;
  ASSERT_TRUE(reader->read_rows(&pixel, 1));
  // 9 is the default level 1 pixel, which proves that the skip landed on the next level in spite
  // of the damage before it.
  EXPECT_EQ(pixel, 9);
  EXPECT_FALSE(engine::TextureReader::open(file.data(), file.size()));
  // The same bytes read row by row do reach the empty run in level 0, so streaming reports it.
  EXPECT_NE(streaming_damage(file), "");
}

TEST(TextureChain, AStreamedFileCutAnywhereIsFoundDamaged) {
  const Bytes file = engine::encode_texture(chain_of(striped(13, 7, PixelFormat::rgba8)));
  for (std::size_t n = 0; n < file.size(); ++n)
    EXPECT_FALSE(streaming_damage(Bytes(file.begin(), file.begin() + std::ptrdiff_t(n))).empty()) << "cut at " << n;
  // The uncut bytes must read to the end without an error; otherwise a helper that always reported
  // damage would pass the loop above.
  EXPECT_EQ(streaming_damage(file), "");
}

TEST(TextureChain, OlderVersionsAreStillRead) {
  engine::ByteWriter v1, v2;
  v1.tag("DTEX");
  // Version 1 has neither an encoding word nor a level count: the pixels follow straight after the
  // format.
  for (std::uint32_t v : {1u, 2u, 1u, 2u}) v1.u32(v);  // version 1, 2 x 1 A8, raw
  v1.bytes("\x05\x06", 2);
  v2.tag("DTEX");
  // In version 2 the fifth word is the encoding, not a level count, so such a picture has a single
  // level.
  for (std::uint32_t v : {2u, 3u, 1u, 1u, 1u}) v2.u32(v);  // version 2, 3 x 1 RGBA, runs
  // Top bit set and count 3: the one RGBA pixel written next is repeated three times, giving the
  // 12 bytes expected below.
  v2.u32(0x80000003u);
  v2.bytes("\x01\x02\x03\x04", 4);
  const struct { const char* what; Bytes file; std::vector<Bytes> levels; } cases[] = {
      {"version 1", v1.data(), {{5, 6}}},
      {"version 2", v2.data(), {{1, 2, 3, 4, 1, 2, 3, 4, 1, 2, 3, 4}}},
      {"version 3, with its chain", in_version(3, HandMade()).bytes(), {{1, 2, 3, 4}, {9}}},
  };
  for (const auto& c : cases) {
    auto reader = engine::TextureReader::open(c.file.data(), c.file.size());
    ASSERT_TRUE(reader) << c.what;
    EXPECT_EQ(reader->levels(), c.levels.size()) << c.what;
    EXPECT_EQ(read_levels(c.file, 1), c.levels) << c.what;
    // Checks skipping in versions that store no level sizes. With a single level the loop below
    // does nothing and level 0 is read; version 3 skips level 0 and then reads the 9.
    auto skipping = engine::TextureReader::open(c.file.data(), c.file.size());
    while (skipping->level() + 1 < skipping->levels()) ASSERT_TRUE(skipping->skip_level()) << c.what;
    Bytes last(c.levels.back().size());
    ASSERT_TRUE(skipping->read_rows(last.data(), skipping->level_height())) << c.what;
    EXPECT_EQ(last, c.levels.back()) << c.what;
    // One extra byte at the end must be refused in the older layouts too, not just in the newest
    // one.
    Bytes longer = c.file;
    longer.push_back(0);
    EXPECT_FALSE(engine::decode_texture(longer.data(), longer.size())) << c.what << " with a byte too many";
  }
}

}  // namespace

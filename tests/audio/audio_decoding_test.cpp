// Decoding the game's sound files, and refusing damaged ones without reading past their end.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <random>
#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/audio/vorbis_stream.h"
#include "engine/core/log.h"
#include "tests/audio/test_sounds.h"

namespace {

using audio_test::Samples;
using Bytes = std::vector<std::uint8_t>;

constexpr double tone_hz = 440;
constexpr double tone_amplitude = 0.5;
// The root mean square of a full sine is its amplitude over the square root of two, here about
// 0.354. Loudness is measured against this.
const double tone_rms = tone_amplitude / std::sqrt(2.0);

// Low byte first, the order of numbers in a RIFF file: 0x1234 is written as 34 12. Higher bits are
// dropped.
void put_u16(Bytes& b, unsigned v) {
  b.push_back(std::uint8_t(v));
  b.push_back(std::uint8_t(v >> 8));
}
// The low half goes first, so the four bytes come out in little-endian order too.
void put_u32(Bytes& b, std::uint32_t v) {
  put_u16(b, v & 0xFFFF);
  put_u16(b, v >> 16);
}
void put_text(Bytes& b, const std::string& s) { b.insert(b.end(), s.begin(), s.end()); }

struct Chunk {
  std::string id;
  Bytes body;
  std::optional<std::uint32_t> stated_length = std::nullopt;  // a lie about the body's length
};

// A RIFF file of the chunks, each padded to an even length.
Bytes riff(const std::vector<Chunk>& chunks, const std::string& form = "WAVE") {
  Bytes out;
  put_text(out, "RIFF");
  put_u32(out, 0);  // never trusted, so never filled in
  put_text(out, form);
  for (const Chunk& c : chunks) {
    put_text(out, c.id);
    // Only the length field can lie; the body is always written whole. That lets a test claim
    // 0xFFFFFFFF bytes in a small file.
    put_u32(out, c.stated_length.value_or(std::uint32_t(c.body.size())));
    out.insert(out.end(), c.body.begin(), c.body.end());
    // Padding follows the real size of the body and is not counted in the stated length: a body of
    // 3 bytes states 3 and takes up 4.
    if (c.body.size() % 2 == 1) out.push_back(0);
  }
  return out;
}

// The defaults describe a file that decodes: 16-bit mono PCM at 22050 Hz. A test names only the
// fields it wants to differ.
struct Format {
  unsigned tag = 1;
  unsigned channels = 1;
  std::uint32_t rate = 22050;
  unsigned bits = 16;
  std::optional<unsigned> block_align = std::nullopt;  // channels * bits / 8 unless given
};

Bytes fmt_body(const Format& f) {
  Bytes b;
  // Bytes in one frame: 2 channels of 16 bits make 4. Giving block_align breaks the agreement with
  // the other fields on purpose.
  const unsigned align = f.block_align.value_or(f.channels * f.bits / 8);
  put_u16(b, f.tag);
  put_u16(b, f.channels);
  put_u32(b, f.rate);
  // Bytes per second. For the test with the highest possible rate the product wraps, which is well
  // defined for unsigned numbers.
  put_u32(b, f.rate * align);
  put_u16(b, align);
  put_u16(b, f.bits);
  return b;
}

// The extensible header that OpenAL Soft's wave writer and many editors use.
Bytes extensible_fmt_body(Format f, unsigned subformat) {
  // The format was passed by value, so the caller's tag is untouched. The real sample kind moves
  // to `subformat`, where 1 is PCM and 3 is float.
  f.tag = 0xFFFE;
  Bytes b = fmt_body(f);
  // The size leaves out its own two bytes: 2 for the valid bits, 4 for the speaker positions, 2
  // for the subformat and the 14 fixed bytes after it make 22.
  put_u16(b, 22);      // size of the extension
  put_u16(b, f.bits);  // valid bits
  put_u32(b, f.channels == 2 ? 3 : 4);  // speaker positions
  put_u16(b, subformat);
  for (std::uint8_t v : {0x00, 0x00, 0x00, 0x00, 0x10, 0x00, 0x80, 0x00, 0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71}) b.push_back(v);
  return b;
}

// The cast to unsigned keeps the two's complement bits, so -1 is written as FF FF.
Bytes pcm_body(const Samples& samples) {
  Bytes b;
  for (std::int16_t s : samples) put_u16(b, std::uint16_t(s));
  return b;
}

// ---- What decodes

struct Shape {
  int rate;
  int channels;
};

class WavDecoding : public testing::TestWithParam<Shape> {};

TEST_P(WavDecoding, GivesBackTheSamplesExactly) {
  const auto [rate, channels] = GetParam();
  const Samples tone = audio_test::sine(rate, channels, tone_hz, 0.05);
  const Bytes file = audio_test::wav_file(rate, channels, tone);
  std::string error;
  const auto clip = engine::decode_audio(file.data(), file.size(), &error);
  ASSERT_TRUE(clip) << error;
  EXPECT_EQ(clip->sample_rate, rate);
  EXPECT_EQ(clip->channels, channels);
  // WAV holds the samples as they are, so the result must be equal and not merely close, unlike
  // the Ogg tests below.
  EXPECT_EQ(clip->samples, tone);
  // A clip is a whole number of frames long, so its length may miss the asked one by up to a
  // frame.
  EXPECT_NEAR(clip->seconds(), 0.05, 1.0 / rate);
}

INSTANTIATE_TEST_SUITE_P(Shapes, WavDecoding, testing::Values(Shape{8000, 1}, Shape{22050, 1}, Shape{44100, 2}, Shape{48000, 2}));

TEST(WavDecoding, ReadsTheExtensibleHeaderAndSkipsOtherChunks) {
  const Samples tone = audio_test::sine(44100, 2, tone_hz, 0.01);
  // The decoder has to step over LIST with its padding byte to find the format chunk, and over the
  // fact chunk to reach the samples. A missed padding byte would put every later chunk off by one.
  const Bytes file = riff({{"LIST", Bytes{'o', 'd', 'd'}},  // odd length: padded
                           {"fmt ", extensible_fmt_body({.channels = 2, .rate = 44100}, 1)},
                           {"fact", Bytes(4, 0)},
                           {"data", pcm_body(tone)}});
  std::string error;
  const auto clip = engine::decode_audio(file.data(), file.size(), &error);
  ASSERT_TRUE(clip) << error;
  EXPECT_EQ(clip->channels, 2);
  EXPECT_EQ(clip->samples, tone);
}

TEST(WavDecoding, DropsATornLastFrame) {
  // Two stereo frames take 8 bytes and the stray byte makes 9. A frame is 4 bytes, so two whole
  // frames remain and the ninth byte is dropped.
  Bytes data = pcm_body({1, 2, 3, 4});
  data.push_back(0x55);  // half of a fifth sample of a stereo pair
  const Bytes file = riff({{"fmt ", fmt_body({.channels = 2})}, {"data", data}});
  const auto clip = engine::decode_audio(file.data(), file.size());
  ASSERT_TRUE(clip);
  EXPECT_EQ(clip->samples, (Samples{1, 2, 3, 4}));
}

class OggDecoding : public testing::TestWithParam<Shape> {};

TEST_P(OggDecoding, GivesBackTheToneAtItsLengthPitchAndLoudness) {
  const auto [rate, channels] = GetParam();
  // Vorbis is lossy, so the samples cannot be compared one by one; length, pitch and loudness
  // stand in for them.
  const Samples tone = audio_test::sine(rate, channels, tone_hz, 0.5, tone_amplitude);
  const Bytes file = audio_test::ogg_file(rate, channels, tone);
  std::string error;
  const auto clip = engine::decode_audio(file.data(), file.size(), &error);
  ASSERT_TRUE(clip) << error;
  EXPECT_EQ(clip->sample_rate, rate);
  EXPECT_EQ(clip->channels, channels);
  EXPECT_EQ(clip->frames(), tone.size() / std::size_t(channels));  // the end of the stream trims the last block
  for (int c = 0; c < channels; ++c) {
    // Channels are interleaved, so each is measured by itself. Mixed-up or silent channels would
    // otherwise go unnoticed.
    const audio_test::Span span{clip->samples, channels, c};
    // Within 2 percent, or 8.8 Hz either way; the loudness below may be 3 percent off, about
    // 0.011.
    EXPECT_NEAR(audio_test::frequency(span, rate), tone_hz, tone_hz * 0.02) << "channel " << c;
    EXPECT_NEAR(audio_test::rms(span), tone_rms, tone_rms * 0.03) << "channel " << c;
  }
}

// The music is kept encoded and decoded as it plays: in any sizes of stretch, and again from the
// start, it gives exactly the samples of the whole decoding.
TEST_P(OggDecoding, StreamedClipDecodesAsItPlaysToTheWholeClipsSamples) {
  const auto [rate, channels] = GetParam();
  const Bytes file = audio_test::ogg_file(rate, channels, audio_test::sine(rate, channels, tone_hz, 0.5, tone_amplitude));
  const auto whole = engine::decode_audio(file.data(), file.size());
  const auto streamed = engine::load_streamed_clip("music.bndl/music", file.data(), file.size());
  ASSERT_TRUE(whole && streamed);
  EXPECT_TRUE(streamed->streamed());
  // A streamed clip carries the encoded bytes in place of samples, so its length has to be known
  // without them.
  EXPECT_TRUE(streamed->samples.empty());
  EXPECT_EQ(streamed->frames(), whole->frames());
  EXPECT_EQ(streamed->sample_rate, rate);
  EXPECT_EQ(streamed->channels, channels);

  const auto stream = engine::VorbisStream::open(*streamed->encoded);
  ASSERT_TRUE(stream);
  // One frame at a time, an odd size that does not line up with powers of two, a plain buffer
  // size, and more than the whole clip, which has at most 24000 frames.
  for (std::size_t stretch : {std::size_t(1), std::size_t(777), std::size_t(4096), std::size_t(1) << 20}) {
    Samples heard;
    Samples part(stretch * std::size_t(channels));
    // `read` counts in frames and returns 0 at the end, which ends the loop. It may give fewer
    // than asked, so only that many frames are copied; the rest of `part` still holds older
    // samples.
    while (const std::size_t frames = stream->read(part.data(), stretch))
      heard.insert(heard.end(), part.begin(), part.begin() + std::ptrdiff_t(frames * std::size_t(channels)));
    EXPECT_EQ(heard, whole->samples) << "in stretches of " << stretch << " frames";
    // Each pass uses the same stream, so without this the next size would begin at the end and
    // hear nothing.
    stream->rewind();
  }
}

INSTANTIATE_TEST_SUITE_P(Shapes, OggDecoding, testing::Values(Shape{22050, 1}, Shape{44100, 2}, Shape{48000, 1}));

TEST(AudioClipLoading, NamesTheClipOrLogsWhyNot) {
  const Bytes good = audio_test::wav_file(22050, 1, audio_test::sine(22050, 1, tone_hz, 0.01));
  const auto clip = engine::load_audio_clip("sound.pak/dot1", good.data(), good.size());
  ASSERT_TRUE(clip);
  EXPECT_EQ(clip->name, "sound.pak/dot1");

  // The first 30 bytes end inside the format chunk: 12 of RIFF header and 8 of chunk header leave
  // 10 of its 16.
  const Bytes bad(good.begin(), good.begin() + 30);
  // ElementsAre matches the whole log, so lines from earlier calls have to go first.
  engine::clear_log();
  EXPECT_FALSE(engine::load_audio_clip("sound.pak/dot2", bad.data(), bad.size()));
  EXPECT_THAT(engine::log_lines(), testing::ElementsAre("Cannot play sound sound.pak/dot2: chunk runs past the end of the file"));
}

// ---- What is refused

struct Damaged {
  // Becomes the last part of the test's name, so it may hold only letters and digits and must be
  // unique within its suite.
  std::string name;
  Bytes file;
  // The exact error text. The log line for a streamed clip is checked against the same words, so
  // both ways of loading must give one reason.
  std::string why;
};
// gtest finds this by its name and signature. Without it a failing case would be described by the
// bytes of its members.
void PrintTo(const Damaged& d, std::ostream* os) { *os << d.name; }

// The bytes in a buffer of exactly their size, so that the sanitizer build catches a read past it
// (a vector's spare capacity would hide one).
std::unique_ptr<std::uint8_t[]> exact_copy(const Bytes& file) {
  // An empty file gives an array of length zero, whose pointer may be passed on but not read
  // through.
  auto exact = std::make_unique<std::uint8_t[]>(file.size());
  std::copy(file.begin(), file.end(), exact.get());
  return exact;
}

// A damaged WAV or Ogg file is refused with its reason, without reading past its end, whether it
// is to be decoded whole or streamed (the music).
class DamagedSound : public testing::TestWithParam<Damaged> {};

TEST_P(DamagedSound, IsRefusedWithItsReason) {
  const Damaged& d = GetParam();
  const auto exact = exact_copy(d.file);
  std::string error;
  EXPECT_FALSE(engine::decode_audio(exact.get(), d.file.size(), &error));
  EXPECT_EQ(error, d.why);
  engine::clear_log();
  EXPECT_FALSE(engine::load_streamed_clip("music.bndl/music", exact.get(), d.file.size()));
  EXPECT_THAT(engine::log_lines(), testing::ElementsAre("Cannot play sound music.bndl/music: " + d.why));
}

std::string damaged_name(const testing::TestParamInfo<Damaged>& info) { return info.param.name; }

// The argument is a copy, so the good file stays whole. `size` should not exceed the present one,
// since resize would then append zeros and not cut.
Bytes cut(Bytes b, std::size_t size) {
  b.resize(size);
  return b;
}

std::vector<Damaged> damaged_wavs() {
  const Samples tone = audio_test::sine(22050, 1, tone_hz, 0.01);
  const Bytes good = audio_test::wav_file(22050, 1, tone);
  const Bytes fmt = fmt_body({});
  const Bytes data = pcm_body(tone);
  // Ten minutes and one frame of mono at the lowest rate.
  const Bytes too_long(std::size_t(engine::min_clip_sample_rate) * engine::max_clip_seconds * 2 + 2, 0);
  // Each case departs from a good file in one respect, so its reason can only come from that. The
  // huge format length is chosen near the top of 32 bits: added to an offset of 20, 0xFFFFFFF0
  // would wrap round to 4 and look harmless to a careless bounds check.
  return {
      {"Empty", {}, "neither WAV nor Ogg"},
      {"RiffTagOnly", cut(good, 4), "not a WAV file"},
      {"NotWave", riff({{"fmt ", fmt}, {"data", data}}, "AVI "), "not a WAV file"},
      {"CutInTheFormatChunk", cut(good, 30), "chunk runs past the end of the file"},
      {"CutInTheSamples", cut(good, good.size() - 100), "chunk runs past the end of the file"},
      {"HugeDataLength", riff({{"fmt ", fmt}, {"data", data, 0xFFFFFFFFu}}), "chunk runs past the end of the file"},
      {"HugeFormatLength", riff({{"fmt ", fmt, 0xFFFFFFF0u}, {"data", data}}), "chunk runs past the end of the file"},
      {"ShortFormatChunk", riff({{"fmt ", cut(fmt, 8)}, {"data", data}}), "format chunk too short"},
      {"FloatSamples", riff({{"fmt ", fmt_body({.tag = 3, .bits = 32})}, {"data", data}}), "not PCM samples"},
      {"ExtensibleFloat", riff({{"fmt ", extensible_fmt_body({}, 3)}, {"data", data}}), "not PCM samples"},
      {"ExtensibleWithoutExtension", riff({{"fmt ", fmt_body({.tag = 0xFFFE})}, {"data", data}}), "not PCM samples"},
      {"EightBit", riff({{"fmt ", fmt_body({.bits = 8})}, {"data", data}}), "not 16-bit samples"},
      {"WrongBlockAlign", riff({{"fmt ", fmt_body({.block_align = 4})}, {"data", data}}), "not 16-bit samples"},
      {"NoChannels", riff({{"fmt ", fmt_body({.channels = 0})}, {"data", data}}), "neither mono nor stereo"},
      {"SixChannels", riff({{"fmt ", fmt_body({.channels = 6})}, {"data", data}}), "neither mono nor stereo"},
      {"ZeroRate", riff({{"fmt ", fmt_body({.rate = 0})}, {"data", data}}), "unplayable sample rate"},
      {"HugeRate", riff({{"fmt ", fmt_body({.rate = 0xFFFFFFFFu})}, {"data", data}}), "unplayable sample rate"},
      {"SamplesBeforeFormat", riff({{"data", data}, {"fmt ", fmt}}), "samples before the format chunk"},
      {"NoFormat", riff({{"LIST", Bytes(4, 0)}}), "no format chunk"},
      {"NoData", riff({{"fmt ", fmt}}), "no data chunk"},
      {"LessThanOneFrame", riff({{"fmt ", fmt}, {"data", Bytes{1}}}), "no samples"},
      {"LongerThanTenMinutes", riff({{"fmt ", fmt_body({.rate = std::uint32_t(engine::min_clip_sample_rate)})}, {"data", too_long}}),
       "sound too long"},
  };
}

INSTANTIATE_TEST_SUITE_P(Wav, DamagedSound, testing::ValuesIn(damaged_wavs()), damaged_name);

// An Ogg Vorbis tone to damage; its first page holds the identification header, the second the
// comment and setup headers.
const Bytes& good_ogg() {
  // Encoded once, on first use, and then shared. Callers get a const reference and copy it before
  // changing a byte.
  static const Bytes file = audio_test::ogg_file(22050, 1, audio_test::sine(22050, 1, tone_hz, 0.3));
  return file;
}

// The good file with `change` applied and its page checksums made right again, so the damage
// reaches the Vorbis decoder.
template <typename Change>
Bytes ogg_with(Change change) {
  Bytes file = good_ogg();
  change(file);
  // This has to come after the change. With a stale checksum the page itself would be refused as
  // damaged, as in the FlippedBit case, and the decoder would never see the altered header.
  audio_test::fix_ogg_checksums(file);
  return file;
}

// Overwrites four bytes in place, low byte first, so the file keeps its length. All four must lie
// inside the buffer.
void set_u32(Bytes& b, std::size_t at, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) b[at + std::size_t(i)] = std::uint8_t(v >> (8 * i));
}

// Offsets inside the headers' packets.
constexpr std::size_t id_channels = 11;
// A Vorbis header packet opens with a type byte and the six letters of its name. Four bytes of
// version follow in this one, which puts the channel count at 11 and the rate at 12.
constexpr std::size_t id_rate = 12;
// The vendor length comes straight after the same 7 opening bytes.
constexpr std::size_t comment_vendor_length = 7;

std::vector<Damaged> damaged_oggs() {
  const Bytes& good = good_ogg();
  // Offsets found in the good file hold for every altered copy as well, because ogg_with starts
  // from the same bytes and these changes keep the length.
  const std::size_t id = audio_test::ogg_page_body(good, 0);
  const std::size_t comment = audio_test::ogg_page_body(good, 1);
  Bytes flipped = good;
  // The checksums are left alone here, so the one changed bit is enough for its page to be
  // refused.
  flipped[good.size() / 2] ^= 0x10;
  Bytes trailing = good;
  put_text(trailing, "OggS and more");
  return {
      {"CaptureOnly", cut(good, 4), "damaged Ogg page"},
      {"CutInFirstPage", cut(good, 20), "damaged Ogg page"},
      {"CutInHeaders", cut(good, comment + 40), "stream cut short"},
      {"CutInSound", cut(good, good.size() * 3 / 4), "stream cut short"},
      {"LastByteMissing", cut(good, good.size() - 1), "stream cut short"},
      {"FlippedBit", flipped, "damaged Ogg page"},
      {"DataAfterTheEnd", trailing, "data after the end of the stream"},
      {"HugeVendorLength", ogg_with([&](Bytes& b) { set_u32(b, comment + comment_vendor_length, 0xFFFFFFFFu); }),
       "damaged comment header"},
      {"VendorLengthOverflowingAnInt", ogg_with([&](Bytes& b) { set_u32(b, comment + comment_vendor_length, 0x7FFFFFFFu); }),
       "damaged comment header"},
      {"HugeCommentCount", ogg_with([&](Bytes& b) {
         // The comment count lies behind the vendor text, whose length varies, so the length is
         // read first. Its low two bytes are enough for a short text.
         const std::uint32_t vendor = b[comment + comment_vendor_length] | b[comment + comment_vendor_length + 1] << 8;
         // Skips the 7 opening bytes, the 4 of the length and the text: a vendor text of 20 bytes
         // would put the count at 31.
         set_u32(b, comment + comment_vendor_length + 4 + vendor, 0x20000000u);
       }),
       "damaged comment header"},
      {"NoChannels", ogg_with([&](Bytes& b) { b[id + id_channels] = 0; }), "not an Ogg Vorbis stream"},
      {"LowRate", ogg_with([&](Bytes& b) { set_u32(b, id + id_rate, 1000); }), "unplayable sample rate"},
      {"HugeRate", ogg_with([&](Bytes& b) { set_u32(b, id + id_rate, 0xFFFFFFFFu); }), "unplayable sample rate"},
      {"SetupHeaderZeroed", ogg_with([&](Bytes& b) { std::fill(b.begin() + std::ptrdiff_t(comment) + 200, b.begin() + std::ptrdiff_t(comment) + 260, 0); }),
       "not an Ogg Vorbis stream"},
  };
}

INSTANTIATE_TEST_SUITE_P(Ogg, DamagedSound, testing::ValuesIn(damaged_oggs()), damaged_name);

// Random damage inside the pages, with the checksums made right so the decoder itself meets it:
// whatever it decides, it must not crash or read past the file, and anything it gives is playable.
TEST(DamagedOgg, RandomDamageBehindGoodChecksumsNeverBreaksTheDecoder) {
  constexpr int attempts = 300;
  // A fixed seed makes every run meet the same damage, so a failure can be repeated. The
  // remainders below are used in place of a standard distribution, whose results may differ
  // between libraries.
  std::mt19937 random(20240521);
  int refused = 0;
  for (int attempt = 0; attempt < attempts; ++attempt) {
    const Bytes file = ogg_with([&](Bytes& b) {
      // One to four flips, each of a single bit anywhere in the file, page headers included. Two
      // may hit the same bit and cancel out.
      const int flips = 1 + int(random() % 4);
      for (int i = 0; i < flips; ++i) b[random() % b.size()] ^= std::uint8_t(1u << (random() % 8));
    });
    const auto exact = exact_copy(file);
    const auto clip = engine::decode_audio(exact.get(), file.size());
    // The music's check decides the same, and promises the length the whole decoding gave.
    const auto streamed = engine::load_streamed_clip("music.bndl/music", exact.get(), file.size());
    EXPECT_EQ(bool(streamed), bool(clip));
    if (!clip) {
      ++refused;
      continue;
    }
    // The mismatch above is only an EXPECT, so the test goes on after one and must not reach
    // through a null clip here.
    if (streamed) {
      EXPECT_EQ(streamed->frames(), clip->frames());
    }
    EXPECT_TRUE(clip->channels == 1 || clip->channels == 2);
    EXPECT_GE(clip->sample_rate, engine::min_clip_sample_rate);
    // Interleaved samples must make whole frames; a remainder would leave the last frame of a
    // stereo clip without its second channel.
    EXPECT_EQ(clip->samples.size() % std::size_t(clip->channels), 0u);
  }
  // Goes into gtest's report for information; the test sets no limit on how many files are
  // refused.
  RecordProperty("refused", refused);
}

}  // namespace

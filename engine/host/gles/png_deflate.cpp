// The picture encoder's own deflate (stb_image_write's), turned from a pass over the whole stream
// into one over its pieces: the same hash, the same chains cut to the same length, the same lazy
// match and the same fixed codes, so its bytes are the same.
#include "engine/host/gles/png_deflate.h"

#include <algorithm>

#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

namespace engine::gles {
namespace {

constexpr std::size_t window_bytes = 32768;
constexpr std::size_t longest_match = 258;
// A match at a byte and the lazy one at the next read this far ahead of it.
constexpr std::size_t lookahead = longest_match + 1;
// The window is cut once this much lies behind it, not at every piece.
constexpr std::size_t cut_after = 4 * window_bytes;
constexpr std::uint32_t adler_modulus = 65521;

}  // namespace

PngDeflate::PngDeflate(std::size_t total) : total_(total), chains_(stbiw__ZHASH) {
  unsigned char*& out = out_;
  unsigned int& bitbuf = bits_;
  int& bitcount = bit_count_;
  stbiw__sbpush(out, 0x78);  // deflate, 32 KiB window
  stbiw__sbpush(out, 0x5e);  // level 1
  stbiw__zlib_add(1, 1);     // the final block
  stbiw__zlib_add(1, 2);     // of fixed codes
}

PngDeflate::~PngDeflate() { stbiw__sbfree(out_); }

std::size_t PngDeflate::matching(std::size_t earlier, std::size_t position) const {
  const std::size_t limit = std::min(total_ - position, longest_match);
  std::size_t n = 0;
  while (n < limit && at(earlier + n) == at(position + n)) ++n;
  return n;
}

void PngDeflate::add(const std::uint8_t* bytes, std::size_t count) {
  count = std::min(count, total_ - added_);
  for (std::size_t i = 0; i < count; ++i) {
    adler_low_ = (adler_low_ + bytes[i]) % adler_modulus;
    adler_high_ = (adler_high_ + adler_low_) % adler_modulus;
  }
  window_.insert(window_.end(), bytes, bytes + count);
  added_ += count;
  deflate_while_ahead();
  // Nothing before the window of the next byte is read again.
  if (next_ > window_start_ + window_bytes + cut_after) {
    const std::size_t cut = next_ - window_bytes - window_start_;
    window_.erase(window_.begin(), window_.begin() + std::ptrdiff_t(cut));
    window_start_ += cut;
  }
}

void PngDeflate::deflate_while_ahead() {
  static const unsigned short lengthc[] = {3, 4, 5, 6, 7, 8, 9, 10, 11, 13, 15, 17, 19, 23, 27,
                                           31, 35, 43, 51, 59, 67, 83, 99, 115, 131, 163, 195, 227, 258, 259};
  static const unsigned char lengtheb[] = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
  static const unsigned short distc[] = {1, 2, 3, 4, 5, 7, 9, 13, 17, 25, 33, 49, 65, 97, 129, 193,
                                         257, 385, 513, 769, 1025, 1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577, 32768};
  static const unsigned char disteb[] = {0, 0, 0, 0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12, 13, 13};
  const std::size_t quality = std::size_t(std::max(stbi_write_png_compression_level, 5));
  unsigned char*& out = out_;
  unsigned int& bitbuf = bits_;
  int& bitcount = bit_count_;
  const auto hash_at = [this](std::size_t p) {
    unsigned char three[3] = {at(p), at(p + 1), at(p + 2)};
    return stbiw__zhash(three) & (stbiw__ZHASH - 1);
  };
  // Within the window, as the encoder counts it: later than `position - window_bytes` (one byte
  // less far for the lazy match).
  const auto within = [](std::size_t earlier, std::size_t position, std::size_t reach) {
    return earlier + reach > position;
  };
  while (next_ + 3 < total_ && added_ >= std::min(total_, next_ + lookahead)) {
    const std::size_t i = next_;
    std::vector<std::uint32_t>& chain = chains_[hash_at(i)];
    std::size_t best = 3, best_at = 0;
    bool found = false;
    for (const std::uint32_t earlier : chain) {
      if (!within(earlier, i, window_bytes)) continue;
      const std::size_t d = matching(earlier, i);
      if (d >= best) best = d, best_at = earlier, found = true;
    }
    if (chain.size() == 2 * quality) chain.erase(chain.begin(), chain.begin() + std::ptrdiff_t(quality));
    chain.push_back(std::uint32_t(i));
    if (found) {
      // The lazy match: a longer one from the next byte makes this byte a literal.
      for (const std::uint32_t earlier : chains_[hash_at(i + 1)]) {
        if (within(earlier, i, window_bytes - 1) && matching(earlier, i + 1) > best) {
          found = false;
          break;
        }
      }
    }
    if (found) {
      const int d = int(i - best_at);
      int j = 0;
      for (j = 0; int(best) > lengthc[j + 1] - 1; ++j) {}
      stbiw__zlib_huff(j + 257);
      if (lengtheb[j]) stbiw__zlib_add(int(best) - lengthc[j], lengtheb[j]);
      for (j = 0; d > distc[j + 1] - 1; ++j) {}
      stbiw__zlib_add(stbiw__zlib_bitrev(j, 5), 5);
      if (disteb[j]) stbiw__zlib_add(d - distc[j], disteb[j]);
      next_ += best;
    } else {
      stbiw__zlib_huffb(at(i));
      ++next_;
    }
  }
}

std::optional<std::vector<std::uint8_t>> PngDeflate::finish() {
  unsigned char*& out = out_;
  unsigned int& bitbuf = bits_;
  int& bitcount = bit_count_;
  for (; next_ < total_; ++next_) stbiw__zlib_huffb(at(next_));
  stbiw__zlib_huff(256);  // the end of the block
  while (bitcount) stbiw__zlib_add(0, 1);
  // The encoder stores a stream that deflates to more than this as it is.
  const std::size_t stored = total_ + 2 + ((total_ + 32766) / 32767) * 5;
  if (std::size_t(stbiw__sbn(out)) > stored) return std::nullopt;
  std::vector<std::uint8_t> zlib(out, out + stbiw__sbn(out));
  for (const std::uint32_t part : {adler_high_, adler_low_}) {
    zlib.push_back(std::uint8_t(part >> 8));
    zlib.push_back(std::uint8_t(part));
  }
  return zlib;
}

}  // namespace engine::gles

/*
 * Computes a fixed-length hex fingerprint of a bundle's entries. Each entry's name and content are
 * streamed, with their lengths, through a 128-bit hash that works on 16-byte blocks and finishes
 * by mixing in the total length. The result depends on the order in which the entries are visited.
 */
#include "tools/pages/page_digest.h"

#include <cstdio>

namespace pages {
namespace {

constexpr std::uint64_t c1 = 0x87c37b91114253d5ull, c2 = 0x4cf5ad432745937full;

// r must lie between 1 and 63, since shifting a 64-bit value by 64 is undefined.
std::uint64_t rotl(std::uint64_t v, int r) { return (v << r) | (v >> (64 - r)); }
std::uint64_t fmix(std::uint64_t k) {
  k ^= k >> 33;
  k *= 0xff51afd7ed558ccdull;
  k ^= k >> 33;
  k *= 0xc4ceb9fe1a85ec53ull;
  return k ^ (k >> 33);
}

// Consumes a byte stream in 16-byte blocks; the last partial block is padded with zeros, and the
// total length goes into the final mix.
class Hash128 {
 public:
  void add(const std::uint8_t* p, std::size_t n) {
    length_ += n;
    while (n > 0) {
      // A partial block carries over to the next call, so how the bytes are split between calls
      // does not change the hash.
      block_[fill_++] = *p++, --n;
      if (fill_ == sizeof block_) mix_block();
    }
  }
  void add_u64(std::uint64_t v) {
    std::uint8_t b[8];
    // Lowest byte first by shifting, whatever the machine's byte order; mix_block reads its words
    // the same way.
    for (int i = 0; i < 8; ++i) b[i] = std::uint8_t(v >> (8 * i));
    add(b, 8);
  }
  // Pads and mixes the pending block into the state, so call it once, after the last add. The
  // length excludes the padding and so tells data that ends in zeros from shorter data.
  std::string hex() {
    const std::uint64_t length = length_;
    if (fill_ > 0) {
      while (fill_ < sizeof block_) block_[fill_++] = 0;
      mix_block();
    }
    std::uint64_t a = h1_ ^ length, b = h2_ ^ length;
    a += b, b += a;
    a = fmix(a), b = fmix(b);
    a += b, b += a;
    char out[digest_length + 1];
    std::snprintf(out, sizeof out, "%016llx%016llx", static_cast<unsigned long long>(a), static_cast<unsigned long long>(b));
    return out;
  }

 private:
  void mix_block() {
    std::uint64_t k1 = 0, k2 = 0;
    for (int i = 7; i >= 0; --i) k1 = k1 << 8 | block_[i], k2 = k2 << 8 | block_[8 + i];
    h1_ ^= rotl(k1 * c1, 31) * c2;
    h1_ = (rotl(h1_, 27) + h2_) * 5 + 0x52dce729;
    h2_ ^= rotl(k2 * c2, 33) * c1;
    h2_ = (rotl(h2_, 31) + h1_) * 5 + 0x38495ab5;
    fill_ = 0;
  }

  std::uint64_t h1_ = 0, h2_ = 0, length_ = 0;
  std::uint8_t block_[16] = {};
  std::size_t fill_ = 0;
};

}  // namespace

std::string page_digest(const Entries& entries) {
  Hash128 h;
  for (const auto& [name, content] : entries) {
    // Skipping the digest's own entry gives the same result whether or not the bundle already
    // holds it.
    if (name == digest_entry) continue;
    // The lengths mark where name and content end; without them "ab" with "c" would hash like "a"
    // with "bc".
    h.add_u64(name.size());
    h.add(reinterpret_cast<const std::uint8_t*>(name.data()), name.size());
    h.add_u64(content.size());
    h.add(content.data(), content.size());
  }
  return h.hex();
}

}  // namespace pages

#pragma once
// A PNG's pixel stream deflated piece by piece as it is made, into exactly the zlib bytes the
// picture encoder gives for the whole stream at once, while holding only the last 32 KiB it may
// refer back to: a print-size picture is never held whole to be encoded.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace engine::gles {

class PngDeflate {
 public:
  // For a stream of `total` bytes, at the encoder's compression level.
  explicit PngDeflate(std::size_t total);
  ~PngDeflate();
  PngDeflate(const PngDeflate&) = delete;
  PngDeflate& operator=(const PngDeflate&) = delete;

  // The next bytes of the stream; no more than `total` in all.
  void add(const std::uint8_t* bytes, std::size_t count);
  // Once all `total` bytes are in: the zlib bytes, or nothing where the encoder would store the
  // stream uncompressed (it came out larger), which needs the whole stream.
  std::optional<std::vector<std::uint8_t>> finish();

 private:
  void deflate_while_ahead();
  std::uint8_t at(std::size_t position) const { return window_[position - window_start_]; }
  std::size_t matching(std::size_t earlier, std::size_t position) const;

  std::size_t total_;
  std::size_t added_ = 0;
  std::size_t next_ = 0;  // the first byte not yet deflated
  std::vector<std::uint8_t> window_;  // the stream from window_start_ to added_
  std::size_t window_start_ = 0;
  std::vector<std::vector<std::uint32_t>> chains_;  // where each hash of three bytes was seen
  unsigned char* out_ = nullptr;  // the encoder's growing buffer
  unsigned int bits_ = 0;
  int bit_count_ = 0;
  std::uint32_t adler_low_ = 1, adler_high_ = 0;
};

}  // namespace engine::gles

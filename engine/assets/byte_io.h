/*
 * ByteWriter appends to a vector it owns, while ByteReader walks a borrowed buffer with a position
 * and a failure flag that stays down once cleared, so a caller can read several fields in a row
 * and test ok() once after them. Values are built with shifts and memcpy, never by casting a
 * pointer, so alignment does not matter.
 */
#pragma once
// Little-endian reading and writing of plain values, with every read bounds-checked.
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace engine {

// The little-endian u32 at `b`.
inline std::uint32_t load_u32le(const std::uint8_t* b) {
  return std::uint32_t(b[0]) | std::uint32_t(b[1]) << 8 | std::uint32_t(b[2]) << 16 | std::uint32_t(b[3]) << 24;
}

class ByteWriter {
 public:
  void u8(std::uint8_t v) { out_.push_back(v); }
  void u32(std::uint32_t v) { for (int i = 0; i < 4; ++i) out_.push_back(std::uint8_t(v >> (8 * i))); }
  void f32(float v) { std::uint32_t b; std::memcpy(&b, &v, 4); u32(b); }
  void bytes(const void* p, std::size_t n) { auto* c = static_cast<const std::uint8_t*>(p); out_.insert(out_.end(), c, c + n); }
  void tag(const char (&t)[5]) { bytes(t, 4); }
  std::vector<std::uint8_t>& data() { return out_; }

 private:
  std::vector<std::uint8_t> out_;
};

// Reads from a buffer it does not own; once a read fails, every later read fails too.
class ByteReader {
 public:
  ByteReader(const std::uint8_t* data, std::size_t size) : p_(data), size_(size) {}
  bool ok() const { return ok_; }
  std::size_t remaining() const { return ok_ ? size_ - pos_ : 0; }
  std::size_t position() const { return pos_; }
  bool take(void* dst, std::size_t n) {
    // pos_ never passes size_, so this subtraction cannot wrap, whereas pos_ + n could. With size_
    // 10 and pos_ 8, a request for 3 fails and pos_ stays at 8.
    if (!ok_ || n > size_ - pos_) { ok_ = false; return false; }
    if (n) std::memcpy(dst, p_ + pos_, n);
    pos_ += n;
    return true;
  }
  bool skip(std::size_t n) {
    if (!ok_ || n > size_ - pos_) { ok_ = false; return false; }
    pos_ += n;
    return true;
  }
  // A failed read gives 0, which only ok() tells from a stored 0.
  std::uint8_t u8() { std::uint8_t v = 0; take(&v, 1); return v; }
  std::uint32_t u32() {
    std::uint8_t b[4] = {0, 0, 0, 0};
    take(b, 4);
    return load_u32le(b);
  }
  float f32() { std::uint32_t b = u32(); float v; std::memcpy(&v, &b, 4); return v; }
  // The literal's closing zero is not compared. A wrong tag uses up its four bytes but leaves ok()
  // true.
  bool tag(const char (&t)[5]) { char got[4] = {0, 0, 0, 0}; return take(got, 4) && std::memcmp(got, t, 4) == 0; }
  const std::uint8_t* here() const { return p_ + pos_; }

 private:
  const std::uint8_t* p_;
  std::size_t size_;
  std::size_t pos_ = 0;
  bool ok_ = true;
};

}  // namespace engine

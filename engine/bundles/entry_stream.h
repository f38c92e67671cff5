#pragma once
// A bundle entry's unpacked bytes read in order, a few at a time, holding no more than a small
// buffer and, for a compressed entry, the zstd frame's window: what the texture reader streams a
// picture from, band by band, straight from the mapped bundle. Like ByteReader, once a read fails
// (past the end, or stored bytes that cannot be unpacked) every later read fails too.
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/byte_io.h"
#include "engine/bundles/packed_bytes.h"
#include "engine/bundles/zstd_frame.h"

namespace engine {

class EntryStream {
 public:
  explicit EntryStream(const PackedBytes& packed);

  bool ok() const { return ok_; }
  // Unpacked bytes not read yet (0 once a read has failed).
  std::size_t remaining() const { return ok_ ? unread_ : 0; }
  // Why reading failed when the stored bytes are to blame; empty after a read past the end.
  const std::string& error() const { return error_; }

  bool take(void* out, std::size_t n) {
    if (ok_ && n <= std::size_t(end_ - next_)) {
      if (n) std::memcpy(out, next_, n);
      next_ += n;
      unread_ -= n;
      return true;
    }
    return take_slow(static_cast<std::uint8_t*>(out), n);
  }
  // Passes over n bytes; of an entry kept in several frames, the frames they cover whole are not
  // unpacked (a texture's levels that are not shown).
  bool skip(std::size_t n);
  std::uint32_t u32() {
    std::uint8_t b[4] = {0, 0, 0, 0};
    take(b, 4);
    return load_u32le(b);
  }
  bool tag(const char (&t)[5]);
  // Back to the first byte (and ok again).
  void rewind();

 private:
  bool take_slow(std::uint8_t* out, std::size_t n);
  bool unpack_into(std::uint8_t* out, std::size_t n);  // exactly n more bytes from the frame
  bool refill();  // the next buffer of unpacked bytes
  bool fail(std::string why);

  PackedBytes packed_;
  std::unique_ptr<zstd_frame::Stream> frame_;  // null for raw bytes
  std::vector<std::uint8_t> buffer_;           // unpacked bytes at hand, for a compressed entry
  const std::uint8_t* next_ = nullptr;         // the unread bytes at hand: the raw bytes, or buffer_'s
  const std::uint8_t* end_ = nullptr;
  std::size_t unread_ = 0;
  bool ok_ = true;
  std::string error_;
};

}  // namespace engine

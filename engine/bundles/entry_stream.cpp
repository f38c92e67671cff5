#include "engine/bundles/entry_stream.h"

#include <algorithm>

namespace engine {
namespace {
// Unpacked bytes at hand at a time: small beside the window, big enough that the texture reader's
// many small reads are copies from memory rather than calls into the decompressor.
constexpr std::size_t buffer_size = 32 * 1024;
}  // namespace

EntryStream::EntryStream(const PackedBytes& packed) : packed_(packed) {
  if (is_zstd(packed_.codec)) {
    frame_ = std::make_unique<zstd_frame::Stream>(packed_.stored);
    buffer_.resize(buffer_size);
  }
  rewind();
}

void EntryStream::rewind() {
  ok_ = true;
  error_.clear();
  unread_ = packed_.unpacked_size;
  if (frame_) {
    frame_->rewind();
    next_ = end_ = buffer_.data();
  } else if (packed_.codec == Codec::none && packed_.stored.size() == packed_.unpacked_size) {
    next_ = packed_.stored.data();
    end_ = next_ + packed_.stored.size();
  } else {
    next_ = end_ = nullptr;
    fail(packed_.codec == Codec::none ? "its stored and unpacked sizes differ" : "unknown codec");
  }
}

bool EntryStream::fail(std::string why) {
  ok_ = false;
  if (error_.empty()) error_ = std::move(why);
  return false;
}

bool EntryStream::unpack_into(std::uint8_t* out, std::size_t n) {
  std::string why;
  const auto got = frame_->read({out, n}, why);
  if (!got) return fail(why);
  if (*got != n) return fail("its zstd frame ends before its unpacked size");
  return true;
}

bool EntryStream::refill() {
  // Never past the end of the frame at hand: the next one may hold bytes that are passed over.
  const std::size_t in_frame = frame_->left_in_frame();
  const std::size_t size = std::min({buffer_.size(), unread_, in_frame > 0 ? in_frame : unread_});
  if (!unpack_into(buffer_.data(), size)) return false;
  next_ = buffer_.data();
  end_ = next_ + size;
  return true;
}

// Only a compressed entry gets past the first test: raw bytes are all at hand from the start.
bool EntryStream::take_slow(std::uint8_t* out, std::size_t n) {
  if (!ok_ || n > unread_) {
    ok_ = false;
    return false;
  }
  // What is at hand first, then straight from the frame (a long run of pixels), or through the
  // buffer (the rest of a short read).
  const std::size_t at_hand = std::size_t(end_ - next_);
  if (at_hand) std::memcpy(out, next_, at_hand);
  next_ = end_;
  out += at_hand;
  unread_ -= at_hand;
  n -= at_hand;
  if (n >= buffer_.size()) {
    if (!unpack_into(out, n)) return false;
    unread_ -= n;
    return true;
  }
  return refill() && take(out, n);
}

bool EntryStream::skip(std::size_t n) {
  if (!ok_ || n > unread_) {
    ok_ = false;
    return false;
  }
  // What is at hand first; then the frames that the rest covers whole are passed over unpacked.
  const std::size_t at_hand = std::min(n, std::size_t(end_ - next_));
  next_ += at_hand;
  unread_ -= at_hand;
  n -= at_hand;
  if (n == 0) return true;
  std::string why;
  if (!frame_->skip(n, buffer_, why)) return fail(why);
  next_ = end_;
  unread_ -= n;
  return true;
}

bool EntryStream::tag(const char (&t)[5]) {
  char got[4] = {0, 0, 0, 0};
  return take(got, 4) && std::memcmp(got, t, 4) == 0;
}

}  // namespace engine

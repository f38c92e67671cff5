#pragma once
// The Zstandard frames that hold compressed bundle entries, read with libzstd: one frame (codec zstd)
// or several back to back whose bytes follow one another (codec zstd_frames), each giving its content
// size in its header. The browser build has no libzstd (its bundles are packed raw): there every
// frame is refused as one it cannot read.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>

#include "engine/bundles/bundle_format.h"

namespace engine::zstd_frame {

// Whether this build reads zstd frames at all.
bool available();
// Why `stored` cannot be the stored bytes of an entry of `unpacked_size` bytes kept with `codec`
// (zstd or zstd_frames), or nothing. Reads only the frames' headers and block headers: the frames
// must fill the stored bytes exactly (one frame for codec zstd), each give its content size, and
// their content sizes add up to `unpacked_size`.
std::optional<std::string> problem(std::span<const std::uint8_t> stored, std::size_t unpacked_size, Codec codec);
// Unpacks all of `stored` (one frame or several) into `out`, which is exactly their content size;
// the reason when it cannot.
std::optional<std::string> unpack(std::span<const std::uint8_t> stored, std::span<std::uint8_t> out);

// Unpacks frames a piece at a time, holding only a frame's window (bundle_format::zstd_window_log),
// and passes over whole frames without unpacking them.
class Stream {
 public:
  explicit Stream(std::span<const std::uint8_t> stored);
  ~Stream();
  Stream(Stream&&) noexcept;
  Stream& operator=(Stream&&) noexcept;

  // Writes the next bytes into `out`, all of it unless the frames end first: how many it wrote, or
  // nothing with `error` saying why the frames cannot be read on.
  std::optional<std::size_t> read(std::span<std::uint8_t> out, std::string& error);
  // Passes over the next `count` bytes: the frames they cover whole are not unpacked at all, the
  // rest is unpacked through `scratch`. False, with `error` saying why, when the frames end first
  // or cannot be read on.
  bool skip(std::size_t count, std::span<std::uint8_t> scratch, std::string& error);
  // The bytes of the frame being unpacked that are still to come (0 at the end).
  std::size_t left_in_frame() const;
  // Back to the first frame's first byte, keeping the buffers.
  void rewind();

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace engine::zstd_frame

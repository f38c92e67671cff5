#pragma once
// The Zstandard frames that hold compressed bundle entries, read with libzstd. The browser build has
// no libzstd (its bundles are packed raw): there every frame is refused as one it cannot read.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>

namespace engine::zstd_frame {

// Whether this build reads zstd frames at all.
bool available();
// Why `frame` cannot be the stored bytes of an entry of `unpacked_size` bytes, or nothing. Reads
// only the frame's header and block headers: the frame must be exactly one, whole, give its content
// size (which must be `unpacked_size`) and need a window of at most bundle_format::max_zstd_window_log.
std::optional<std::string> problem(std::span<const std::uint8_t> frame, std::size_t unpacked_size);
// Unpacks the whole frame into `out`, which is exactly its content size; the reason when it cannot.
std::optional<std::string> unpack(std::span<const std::uint8_t> frame, std::span<std::uint8_t> out);

// Unpacks a frame a piece at a time, holding only its window (bundle_format::zstd_window_log).
class Stream {
 public:
  explicit Stream(std::span<const std::uint8_t> frame);
  ~Stream();
  Stream(Stream&&) noexcept;
  Stream& operator=(Stream&&) noexcept;

  // Writes the next bytes of the frame into `out`, all of it unless the frame ends first: how many
  // it wrote, or nothing with `error` saying why the frame cannot be read on.
  std::optional<std::size_t> read(std::span<std::uint8_t> out, std::string& error);
  // Back to the frame's first byte, keeping the buffers.
  void rewind();

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace engine::zstd_frame

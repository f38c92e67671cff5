#pragma once
// An Ogg Vorbis stream decoded a little at a time, as 16-bit interleaved samples: the music plays
// from one of these instead of from its whole decoded length. The bytes are not copied: whoever
// holds the stream keeps them.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>

namespace engine {

class VorbisStream {
 public:
  // The stream, or null with `error` (when given) saying why it cannot be played. Only its headers
  // are read here: a stream damaged further on ends early, or sounds wrong but never loud.
  static std::unique_ptr<VorbisStream> open(std::span<const std::uint8_t> bytes, std::string* error = nullptr);
  ~VorbisStream();
  VorbisStream(const VorbisStream&) = delete;
  VorbisStream& operator=(const VorbisStream&) = delete;

  int sample_rate() const { return sample_rate_; }
  int channels() const { return channels_; }
  // The length in frames the stream's last page tells (0 when it tells none); a damaged stream
  // may decode to fewer or more.
  std::size_t told_frames() const;
  // Decodes up to `frames` frames into `out` (frames * channels values) and says how many it
  // decoded: fewer only at the stream's end, 0 after it.
  std::size_t read(std::int16_t* out, std::size_t frames);
  // Back to the first frame.
  void rewind();

 private:
  struct Decoder;
  explicit VorbisStream(std::unique_ptr<Decoder> decoder);

  std::unique_ptr<Decoder> decoder_;
  int sample_rate_ = 0;
  int channels_ = 0;
};

}  // namespace engine

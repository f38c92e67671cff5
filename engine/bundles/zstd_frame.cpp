#include "engine/bundles/zstd_frame.h"

#include "engine/bundles/bundle_format.h"

#if DOTS_HAVE_ZSTD
#include <zstd.h>
#include <zstd_errors.h>
#endif

namespace engine::zstd_frame {

#if DOTS_HAVE_ZSTD

namespace {
std::string zstd_error(std::size_t code) { return std::string("zstd: ") + ZSTD_getErrorName(code); }
}  // namespace

bool available() { return true; }

std::optional<std::string> problem(std::span<const std::uint8_t> frame, std::size_t unpacked_size) {
  const unsigned long long content = ZSTD_getFrameContentSize(frame.data(), frame.size());
  if (content == ZSTD_CONTENTSIZE_ERROR) return "not a zstd frame";
  if (content == ZSTD_CONTENTSIZE_UNKNOWN) return "its zstd frame does not give its size";
  if (content != unpacked_size)
    return "its zstd frame unpacks to " + std::to_string(content) + " bytes, the table says " + std::to_string(unpacked_size);
  const std::size_t frame_size = ZSTD_findFrameCompressedSize(frame.data(), frame.size());
  if (ZSTD_isError(frame_size))
    return ZSTD_getErrorCode(frame_size) == ZSTD_error_srcSize_wrong ? "its zstd frame is cut short"
                                                                     : "its zstd frame is damaged (" + zstd_error(frame_size) + ")";
  if (frame_size != frame.size()) return "its stored bytes go on after its zstd frame";
  return std::nullopt;
}

std::optional<std::string> unpack(std::span<const std::uint8_t> frame, std::span<std::uint8_t> out) {
  ZSTD_DCtx* context = ZSTD_createDCtx();
  if (!context) return "zstd: out of memory";
  const std::size_t result = ZSTD_decompressDCtx(context, out.data(), out.size(), frame.data(), frame.size());
  ZSTD_freeDCtx(context);
  if (ZSTD_isError(result)) return zstd_error(result);
  if (result != out.size()) return "its zstd frame unpacks to " + std::to_string(result) + " bytes, not " + std::to_string(out.size());
  return std::nullopt;
}

struct Stream::State {
  explicit State(std::span<const std::uint8_t> frame) : frame(frame), stream(ZSTD_createDStream()) { rewind(); }
  ~State() { ZSTD_freeDStream(stream); }
  State(const State&) = delete;
  State& operator=(const State&) = delete;
  void rewind() {
    ZSTD_DCtx_reset(stream, ZSTD_reset_session_only);
    // A frame that wants a bigger window than the packer gives is refused rather than allocated.
    ZSTD_DCtx_setParameter(stream, ZSTD_d_windowLogMax, bundle_format::max_zstd_window_log);
    input = {frame.data(), frame.size(), 0};
  }

  std::span<const std::uint8_t> frame;
  ZSTD_DStream* stream;
  ZSTD_inBuffer input{};
};

Stream::Stream(std::span<const std::uint8_t> frame) : state_(std::make_unique<State>(frame)) {}
Stream::~Stream() = default;
Stream::Stream(Stream&&) noexcept = default;
Stream& Stream::operator=(Stream&&) noexcept = default;

void Stream::rewind() { state_->rewind(); }

std::optional<std::size_t> Stream::read(std::span<std::uint8_t> out, std::string& error) {
  if (!state_->stream) {
    error = "zstd: out of memory";
    return std::nullopt;
  }
  ZSTD_outBuffer output{out.data(), out.size(), 0};
  while (output.pos < output.size) {
    const std::size_t before = output.pos, consumed = state_->input.pos;
    const std::size_t result = ZSTD_decompressStream(state_->stream, &output, &state_->input);
    if (ZSTD_isError(result)) {
      error = zstd_error(result);
      return std::nullopt;
    }
    if (result == 0) break;  // the frame is complete
    if (output.pos == before && state_->input.pos == consumed) {
      error = "its zstd frame is cut short";
      return std::nullopt;
    }
  }
  return output.pos;
}

#else  // a build without libzstd

namespace {
const char* const unreadable = "compressed with zstd, which this build cannot unpack";
}  // namespace

bool available() { return false; }
std::optional<std::string> problem(std::span<const std::uint8_t>, std::size_t) { return unreadable; }
std::optional<std::string> unpack(std::span<const std::uint8_t>, std::span<std::uint8_t>) { return unreadable; }

struct Stream::State {};
Stream::Stream(std::span<const std::uint8_t>) {}
Stream::~Stream() = default;
Stream::Stream(Stream&&) noexcept = default;
Stream& Stream::operator=(Stream&&) noexcept = default;
void Stream::rewind() {}
std::optional<std::size_t> Stream::read(std::span<std::uint8_t>, std::string& error) {
  error = unreadable;
  return std::nullopt;
}

#endif

}  // namespace engine::zstd_frame

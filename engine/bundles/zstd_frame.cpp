#include "engine/bundles/zstd_frame.h"

#include <algorithm>
#include <limits>
#include <vector>

#if DOTS_HAVE_ZSTD
#include <zstd.h>
#include <zstd_errors.h>
#endif

namespace engine::zstd_frame {

#if DOTS_HAVE_ZSTD

namespace {
std::string zstd_error(std::size_t code) { return std::string("zstd: ") + ZSTD_getErrorName(code); }

// Where one frame lies in the stored bytes, and how many bytes it unpacks to.
struct FrameSpan {
  std::size_t offset = 0, size = 0;
  std::uint64_t content = 0;
};

// The frames that fill `stored`, at most `most` of them, from their headers and block headers; or
// why the stored bytes are not such frames.
std::optional<std::string> walk_frames(std::span<const std::uint8_t> stored, std::size_t most, std::vector<FrameSpan>& frames) {
  frames.clear();
  for (std::size_t at = 0; frames.empty() || at < stored.size();) {
    if (frames.size() == most) return "its stored bytes go on after its zstd frame";
    const std::span<const std::uint8_t> rest = stored.subspan(at);
    const unsigned long long content = ZSTD_getFrameContentSize(rest.data(), rest.size());
    if (content == ZSTD_CONTENTSIZE_ERROR) return "not a zstd frame";
    if (content == ZSTD_CONTENTSIZE_UNKNOWN) return "its zstd frame does not give its size";
    const std::size_t size = ZSTD_findFrameCompressedSize(rest.data(), rest.size());
    if (ZSTD_isError(size))
      return ZSTD_getErrorCode(size) == ZSTD_error_srcSize_wrong ? "its zstd frame is cut short"
                                                                 : "its zstd frame is damaged (" + zstd_error(size) + ")";
    frames.push_back({at, size, content});
    at += size;
  }
  return std::nullopt;
}
}  // namespace

bool available() { return true; }

std::optional<std::string> problem(std::span<const std::uint8_t> stored, std::size_t unpacked_size, Codec codec) {
  std::vector<FrameSpan> frames;
  const std::size_t most = codec == Codec::zstd ? 1 : std::numeric_limits<std::size_t>::max();
  if (auto why = walk_frames(stored, most, frames)) return why;
  // Added up without overflow: the sum never passes the table's size.
  std::uint64_t content = 0;
  bool more = false;
  for (const FrameSpan& frame : frames) {
    more = frame.content > unpacked_size - content;
    if (more) break;
    content += frame.content;
  }
  if (more || content != unpacked_size) {
    const std::string said = frames.size() == 1 ? std::to_string(frames[0].content)
                             : more             ? "more than " + std::to_string(unpacked_size)
                                                : std::to_string(content);
    return std::string(frames.size() == 1 ? "its zstd frame unpacks" : "its zstd frames unpack") + " to " + said +
           " bytes, the table says " + std::to_string(unpacked_size);
  }
  return std::nullopt;
}

std::optional<std::string> unpack(std::span<const std::uint8_t> stored, std::span<std::uint8_t> out) {
  ZSTD_DCtx* context = ZSTD_createDCtx();
  if (!context) return "zstd: out of memory";
  // Frames back to back are unpacked one after another, into the bytes that follow.
  const std::size_t result = ZSTD_decompressDCtx(context, out.data(), out.size(), stored.data(), stored.size());
  ZSTD_freeDCtx(context);
  if (ZSTD_isError(result)) return zstd_error(result);
  if (result != out.size()) return "its zstd frame unpacks to " + std::to_string(result) + " bytes, not " + std::to_string(out.size());
  return std::nullopt;
}

struct Stream::State {
  explicit State(std::span<const std::uint8_t> stored) : stored(stored), stream(ZSTD_createDStream()) {
    broken = walk_frames(stored, std::numeric_limits<std::size_t>::max(), frames);
    rewind();
  }
  ~State() { ZSTD_freeDStream(stream); }
  State(const State&) = delete;
  State& operator=(const State&) = delete;

  void rewind() { enter(0); }
  // Starts on frame `i` (past the last: the end), whatever is left of the one before.
  void enter(std::size_t i) {
    ZSTD_DCtx_reset(stream, ZSTD_reset_session_only);
    // A frame that wants a bigger window than the packer gives is refused rather than allocated.
    ZSTD_DCtx_setParameter(stream, ZSTD_d_windowLogMax, bundle_format::max_zstd_window_log);
    index = i;
    const bool inside = i < frames.size();
    left = inside ? frames[i].content : 0;
    // The decompressor sees only this frame's bytes, so it never reads into the next one.
    input = inside ? ZSTD_inBuffer{stored.data() + frames[i].offset, frames[i].size, 0} : ZSTD_inBuffer{nullptr, 0, 0};
  }
  bool at_end() const { return index >= frames.size(); }

  std::span<const std::uint8_t> stored;
  std::vector<FrameSpan> frames;
  std::optional<std::string> broken;  // why the stored bytes are not frames, when they are not
  ZSTD_DStream* stream;
  ZSTD_inBuffer input{};
  std::size_t index = 0;   // the frame being unpacked
  std::uint64_t left = 0;  // its bytes not unpacked yet
};

Stream::Stream(std::span<const std::uint8_t> stored) : state_(std::make_unique<State>(stored)) {}
Stream::~Stream() = default;
Stream::Stream(Stream&&) noexcept = default;
Stream& Stream::operator=(Stream&&) noexcept = default;

void Stream::rewind() { state_->rewind(); }
std::size_t Stream::left_in_frame() const { return std::size_t(state_->left); }

std::optional<std::size_t> Stream::read(std::span<std::uint8_t> out, std::string& error) {
  State& s = *state_;
  if (!s.stream) {
    error = "zstd: out of memory";
    return std::nullopt;
  }
  if (s.broken) {
    error = *s.broken;
    return std::nullopt;
  }
  ZSTD_outBuffer output{out.data(), out.size(), 0};
  while (output.pos < output.size && !s.at_end()) {
    const std::size_t before = output.pos, consumed = s.input.pos;
    const std::size_t result = ZSTD_decompressStream(s.stream, &output, &s.input);
    if (ZSTD_isError(result)) {
      error = zstd_error(result);
      return std::nullopt;
    }
    s.left -= std::min<std::uint64_t>(s.left, output.pos - before);
    if (result == 0) {  // the frame is complete (the decompressor checks its size against its header)
      s.enter(s.index + 1);
    } else if (output.pos == before && s.input.pos == consumed) {
      error = "its zstd frame is cut short";
      return std::nullopt;
    }
  }
  return output.pos;
}

bool Stream::skip(std::size_t count, std::span<std::uint8_t> scratch, std::string& error) {
  State& s = *state_;
  while (count > 0) {
    if (s.broken || s.at_end()) {
      error = s.broken ? *s.broken : "its zstd frames end before its unpacked size";
      return false;
    }
    if (count >= s.left) {  // the rest of this frame: not unpacked at all
      count -= std::size_t(s.left);
      s.enter(s.index + 1);
      continue;
    }
    const auto got = read(scratch.first(std::min(count, scratch.size())), error);
    if (!got) return false;
    count -= *got;
  }
  return true;
}

#else  // a build without libzstd

namespace {
const char* const unreadable = "compressed with zstd, which this build cannot unpack";
}  // namespace

bool available() { return false; }
std::optional<std::string> problem(std::span<const std::uint8_t>, std::size_t, Codec) { return unreadable; }
std::optional<std::string> unpack(std::span<const std::uint8_t>, std::span<std::uint8_t>) { return unreadable; }

struct Stream::State {};
Stream::Stream(std::span<const std::uint8_t>) {}
Stream::~Stream() = default;
Stream::Stream(Stream&&) noexcept = default;
Stream& Stream::operator=(Stream&&) noexcept = default;
void Stream::rewind() {}
std::size_t Stream::left_in_frame() const { return 0; }
std::optional<std::size_t> Stream::read(std::span<std::uint8_t>, std::string& error) {
  error = unreadable;
  return std::nullopt;
}
bool Stream::skip(std::size_t, std::span<std::uint8_t>, std::string& error) {
  error = unreadable;
  return false;
}

#endif

}  // namespace engine::zstd_frame

/*
 * Compresses bytes into one zstd frame with fixed settings and decides whether the result is worth
 * keeping. compress_frame reports failure as an empty vector, which is unambiguous because even
 * empty input gives a frame with a header; compress_entry turns that, too small a saving and empty
 * input into nullopt.
 */
#include "tools/bundle/entry_compression.h"

#include <zstd.h>

#include "engine/bundles/bundle_format.h"

namespace engine {

std::vector<std::uint8_t> compress_frame(std::span<const std::uint8_t> raw) {
  ZSTD_CCtx* context = ZSTD_createCCtx();
  if (!context) return {};
  ZSTD_CCtx_setParameter(context, ZSTD_c_compressionLevel, entry_zstd_level);
  ZSTD_CCtx_setParameter(context, ZSTD_c_windowLog, bundle_format::zstd_window_log);
  ZSTD_CCtx_setParameter(context, ZSTD_c_contentSizeFlag, 1);
  // The bundle's checksum covers the stored bytes already.
  ZSTD_CCtx_setParameter(context, ZSTD_c_checksumFlag, 0);
  // Sized for zstd's worst case, then cut to the real length below.
  std::vector<std::uint8_t> frame(ZSTD_compressBound(raw.size()));
  const std::size_t size = ZSTD_compress2(context, frame.data(), frame.size(), raw.data(), raw.size());
  ZSTD_freeCCtx(context);
  if (ZSTD_isError(size)) return {};
  frame.resize(size);
  return frame;
}

std::optional<std::vector<std::uint8_t>> compress_entry(std::span<const std::uint8_t> raw) {
  if (raw.empty()) return std::nullopt;
  std::vector<std::uint8_t> frame = compress_frame(raw);
  // Of 3200 raw bytes, a frame may take at most 3200 - 3200 / 32 = 3100.
  if (frame.empty() || !saves_enough(frame.size(), raw.size())) return std::nullopt;
  return frame;
}

}  // namespace engine

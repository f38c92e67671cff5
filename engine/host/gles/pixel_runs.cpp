/*
 * Rows go one after another into a single word array: add_row() notes where each begins and picks
 * runs or raw pixels, and row() follows that note and the leading count to rebuild them.
 */
#include "engine/host/gles/pixel_runs.h"

#include <cstring>

namespace engine::gles {
namespace {

// Free to serve as a mark, since a row with pixels has at least one run.
constexpr std::uint32_t held_as_it_is = 0;

std::uint32_t pixel_at(const std::uint8_t* rgba, std::size_t x) {
  std::uint32_t pixel;
  std::memcpy(&pixel, rgba + x * 4, sizeof pixel);
  return pixel;
}

}  // namespace

void PixelRuns::add_row(const std::uint8_t* rgba) {
  const std::size_t width = std::size_t(width_), start = words_.size();
  row_starts_.push_back(start);
  words_.push_back(0);  // the run count, once known
  std::size_t runs = 0;
  // Stops once runs save nothing: at width 8 the fourth run makes 8 words, as many as the raw
  // pixels.
  for (std::size_t x = 0; x < width && 2 * runs < width;) {
    const std::uint32_t pixel = pixel_at(rgba, x);
    std::size_t end = x + 1;
    while (end < width && pixel_at(rgba, end) == pixel) ++end;
    words_.push_back(std::uint32_t(end - x));
    words_.push_back(pixel);
    ++runs;
    x = end;
  }
  if (width > 0 && 2 * runs < width) {
    words_[start] = std::uint32_t(runs);
  } else {  // more runs than half its pixels: the row as it is is smaller
    // Drops the runs written so far and makes room for the pixels.
    words_.resize(start + 1 + width);
    words_[start] = held_as_it_is;
    std::memcpy(words_.data() + start + 1, rgba, width * 4);
  }
}

void PixelRuns::row(std::size_t index, std::uint8_t* rgba) const {
  std::size_t at = row_starts_[index];
  const std::uint32_t runs = words_[at++];
  if (runs == held_as_it_is) {
    std::memcpy(rgba, words_.data() + at, std::size_t(width_) * 4);
    return;
  }
  std::size_t x = 0;
  for (std::uint32_t run = 0; run < runs; ++run) {
    const std::uint32_t count = words_[at++], pixel = words_[at++];
    for (std::uint32_t i = 0; i < count; ++i, ++x) std::memcpy(rgba + x * 4, &pixel, sizeof pixel);
  }
}

}  // namespace engine::gles

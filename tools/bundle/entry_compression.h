#pragma once
// How the packer compresses one entry: a single zstd frame that gives its content size, with the
// window that readers expect (bundle_format::zstd_window_log), or nothing when that would not save
// enough to be worth unpacking (sounds and pictures that are compressed already).
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace engine {

// zstd's level 19, measured on the game's bundles (52.2 MB raw, entries compressed one by one):
// level 3 gives 11.3 MB, 9 10.1 MB, 16 9.6 MB, 19 9.34 MB, 22 9.34 MB; unpacking runs at the same
// 0.8-1 GB/s at every level, so the strongest level that is not slow to pack costs a page nothing.
constexpr int entry_zstd_level = 19;
// An entry is stored compressed only when that saves at least this share of its bytes (1/n).
constexpr std::size_t min_saving_share = 32;

std::optional<std::vector<std::uint8_t>> compress_entry(std::span<const std::uint8_t> raw);
// `raw` as one frame, whatever it saves.
std::vector<std::uint8_t> compress_frame(std::span<const std::uint8_t> raw);
// Whether `stored` bytes save enough beside `raw_size` to be worth unpacking.
constexpr bool saves_enough(std::size_t stored, std::size_t raw_size) { return stored <= raw_size - raw_size / min_saving_share; }

}  // namespace engine

#pragma once
// Writes one input file for a fuzz target (a seed, or a variant kept by a probe); false when the
// file cannot be written whole.
#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

namespace fuzz_support {

inline bool write_input(const std::string& path, const std::vector<std::uint8_t>& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
  return bool(out);
}

}  // namespace fuzz_support

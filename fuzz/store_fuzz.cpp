// Any bytes given to the preferences store's decoder are either refused with a reason or decode
// to entries that encode back to exactly the same bytes.
#include <cstdint>
#include <cstdlib>

#include "engine/prefs/store_format.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  namespace fmt = engine::store_format;
  fmt::Decoded decoded = fmt::decode(data, size);
  if (!decoded.ok) {
    if (decoded.error.empty() || !decoded.entries.empty()) std::abort();
    return 0;
  }
  std::vector<std::uint8_t> again = fmt::encode(decoded.entries);
  if (again.size() != size || !std::equal(again.begin(), again.end(), data)) std::abort();
  return 0;
}

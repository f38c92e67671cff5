#pragma once
// Readable test output for store entries.
#include <ostream>

#include "engine/prefs/store_format.h"

namespace engine {
inline void PrintTo(const PrefsEntry& e, std::ostream* os) {
  *os << e.key << "=";
  if (const auto* n = std::get_if<std::int32_t>(&e.value)) {
    *os << *n;
  } else {
    *os << '"' << std::get<std::string>(e.value) << '"';
  }
}
}  // namespace engine

#pragma once
// Reading stored values that the game indexes with or loops over. A store written by an older
// build, edited by hand or damaged may hold anything; such values are replaced, with a log line,
// by ones the game can use.
#include <string>

namespace stored {

// Largest number of profiles, pages, regions or custom colours read back from the store.
inline constexpr int kMaxCount = 256;

// The stored integer when it lies in lo..hi; `fallback` when the key is absent or out of range
// (the latter logged).
int load_in_range(const std::string& key, int lo, int hi, int fallback);

// A stored count: `fallback` when absent, 0 for a negative count, at most kMaxCount.
int load_count(const std::string& key, int fallback);

// 1 only when stored as exactly 1; any other stored value but 0 is logged.
int load_switch(const std::string& key);

}  // namespace stored

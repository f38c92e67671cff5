#pragma once
// Reading stored values that the game indexes with or loops over. A store written by an older
// build, edited by hand or damaged may hold anything; such values are replaced, with a log line,
// by ones the game can use.
#include <functional>
#include <string>

namespace stored {

// Largest number of profiles, pages, regions or custom colours read back from the store.
inline constexpr int kMaxCount = 256;

// The stored integer when it lies in lo..hi; `fallback` when the key is absent or out of range
// (the latter logged).
int load_in_range(const std::string& key, int lo, int hi, int fallback);

// A stored count: `fallback` when absent, 0 for a negative count, at most kMaxCount.
int load_count(const std::string& key, int fallback);

// A count of records that are stored under indexes 0, 1, ...: at least `count` and one past the
// highest index below kMaxCount for which `stored_at` holds, so that a stored count that is too
// small loses no record (logged, naming `key`).
int count_covering_records(const std::string& key, int count, const std::function<bool(int index)>& stored_at);

// 1 only when stored as exactly 1; any other stored value but 0 is logged.
int load_switch(const std::string& key);

}  // namespace stored

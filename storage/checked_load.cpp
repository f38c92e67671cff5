/*
 * Reads stored integers through l::load_int and replaces unusable ones with a usable value,
 * logging each replacement. The stored value itself is not rewritten here, so a bad one is logged
 * again at the next load.
 */
#include "storage/checked_load.h"

#include <algorithm>

#include "engine/core/log.h"
#include "storage/stored_values.h"

namespace stored {
namespace {
void log_replaced(const std::string& key, int value, int replacement) {
  engine::log_line("Stored value " + key + "=" + std::to_string(value) + " is out of range; using " +
                   std::to_string(replacement));
}
}  // namespace

int load_in_range(const std::string& key, int lo, int hi, int fallback) {
  int value = l::load_int(key, fallback);
  if (value >= lo && value <= hi) return value;
  log_replaced(key, value, fallback);
  return fallback;
}

int load_count(const std::string& key, int fallback) {
  int value = l::load_int(key, fallback);
  // A count is moved to the nearest limit instead of the fallback: -5 becomes 0.
  int usable = std::clamp(value, 0, kMaxCount);
  if (usable != value) log_replaced(key, value, usable);
  return usable;
}

int count_covering_records(const std::string& key, int count, const std::function<bool(int index)>& stored_at) {
  int covering = count;
  // Searching from the top makes the first hit the highest record: count 2 with a record at index
  // 5 gives 6, gaps included. The count is never lowered.
  for (int index = kMaxCount - 1; index >= count; --index) {
    if (!stored_at(index)) continue;
    covering = index + 1;
    break;
  }
  if (covering != count)
    engine::log_line("Stored count " + key + "=" + std::to_string(count) + " leaves out stored records; reading " +
                     std::to_string(covering));
  return covering;
}

int load_switch(const std::string& key) {
  int value = l::load_int(key, 0);
  if (value != 0 && value != 1) log_replaced(key, value, 0);
  return value == 1 ? 1 : 0;
}

}  // namespace stored

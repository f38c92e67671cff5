/*
 * Adding past kept_entries drops the oldest from the front; text() joins the whole deque again on
 * each call.
 */
#include "lifecycle/debug_log.h"

void DebugLog::add(const std::string& type, const std::string& message) {
  entries_.push_back("\n [" + type + "] : " + message);
  while (entries_.size() > kept_entries) entries_.pop_front();
}

std::string DebugLog::text() const {
  std::string out;
  for (auto it = entries_.rbegin(); it != entries_.rend(); ++it) out += *it;
  return out;
}

#pragma once
// The text of the debug log overlay: an entry per log line, the newest on top. Only the newest
// entries are held, so a long session neither grows without bound nor slows down as it goes.
#include <cstddef>
#include <deque>
#include <string>

class DebugLog {
 public:
  static constexpr std::size_t kept_entries = 300;

  // Adds the entry of one message of log type `type` ("Log", "Warning", "Error", ...).
  void add(const std::string& type, const std::string& message);
  // Every entry held, newest first.
  std::string text() const;
  std::size_t size() const { return entries_.size(); }

 private:
  std::deque<std::string> entries_;  // oldest first
};

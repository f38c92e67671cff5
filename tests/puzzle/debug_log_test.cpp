// The debug overlay's text: entries newest first in the overlay's format, only the newest few
// hundred held; and the log hands each line to the overlay once, even past a cleared log.
#include "lifecycle/debug_log.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"

namespace {

TEST(DebugLog, TheNewestEntryIsOnTop) {
  DebugLog log;
  log.add("Log", "a");
  log.add("Log", "b");
  EXPECT_EQ(log.text(), "\n [Log] : b\n [Log] : a");
}

TEST(DebugLog, OnlyTheNewestEntriesAreHeld) {
  DebugLog log;
  for (std::size_t i = 0; i < DebugLog::kept_entries + 50; ++i) log.add("Log", std::to_string(i));
  EXPECT_EQ(log.size(), DebugLog::kept_entries);
  const std::string text = log.text();
  EXPECT_EQ(text.rfind("\n [Log] : " + std::to_string(DebugLog::kept_entries + 49), 0), 0u) << "newest first";
  EXPECT_TRUE(text.ends_with("\n [Log] : 50")) << "the oldest held is the 51st";
}

TEST(LogLinesSince, EachLineIsHandedOverOnceAndAClearedLogHandsOverOnlyNewLines) {
  engine::set_log_quiet(true);
  std::uint64_t seen = 0;
  engine::log_lines_since(seen);
  engine::log_line("first");
  engine::log_line("second");
  EXPECT_EQ(engine::log_lines_since(seen), (std::vector<std::string>{"first", "second"}));
  EXPECT_TRUE(engine::log_lines_since(seen).empty());
  engine::clear_log();
  engine::log_line("third");
  EXPECT_EQ(engine::log_lines_since(seen), (std::vector<std::string>{"third"}));
  engine::set_log_quiet(false);
}

}  // namespace

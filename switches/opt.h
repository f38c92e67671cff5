#pragma once
// This edition's build settings, as plain strings fixed at compile time. setgg turns them into the
// switches that the rest of the game tests; apart from setgg only the link builders read `store`
// and the about panel shows `version` and `build`.
#include <string_view>

struct opt {
  static constexpr std::string_view prod = "dots";  // product family
  static const std::string_view platform;           // from the build option DOTS_PLATFORM
  static const std::string_view store;              // from the build option DOTS_STORE
  static constexpr std::string_view prj = "quorin";  // edition theme (picture set)
  static const std::string_view debug;              // "d" (build option DOTS_DEBUG_OVERLAY) shows the log overlay
  static constexpr std::string_view version = "2.1.1";
  // Store version codes and other platforms' build numbers, kept with the settings; the game reads none.
  static constexpr std::string_view version_android_google = "17";
  static constexpr std::string_view version_android_amazon = "17";
  static constexpr std::string_view version_android_partner = "17";
  static constexpr std::string_view build = "c97f612";
  static constexpr std::string_view build_ios = "2";
  static constexpr std::string_view build_tvos = "1";
  static constexpr std::string_view build_mac = "0";
  static constexpr std::string_view build_metro = "0";
};

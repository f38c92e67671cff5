#pragma once
// The yes/no switches and edition numbers derived from the build settings. The rest of the game
// tests these, never the `opt` strings. The decisions themselves are plain functions of the
// settings (namespace edition), so that every combination of family, platform and store can be
// checked, not only the one this build was made with.
#include <string>
#include <string_view>

#include "switches/opt.h"

namespace edition {

// Codes the switches know.
inline constexpr std::string_view kDotsFamily = "dots";    // this dot-to-dot family
inline constexpr std::string_view kPaintFamily = "paint";  // the colour-by-number family
inline constexpr std::string_view kPairsFamily = "pairs";  // the memory-game family
inline constexpr std::string_view kWebPlatform = "web";
inline constexpr std::string_view kAndroidPlatform = "android";
inline constexpr std::string_view kGoogleStore = "google";
inline constexpr std::string_view kAmazonStore = "amazon";
inline constexpr std::string_view kPartnerStore = "partner";  // the third store, with its own catalogue

// Edition number of any theme that the family's table does not list.
inline constexpr int kUnknownEdition = 99;

struct BuildSettings {
  std::string_view prod, platform, store, prj, debug;
};

struct Switches {
  std::string product;  // "DOTS_QUORIN", or "NONE"
  int ad_count = 2;
  bool debug = false, dots = false, paint = false, pairs = false;
  bool kids_protect = false, rate = false, ad = false;
};

Switches decide(const BuildSettings& settings);

// Edition number of `theme` within family `prod` (only that family's table is consulted).
int edition_number(std::string_view prod, std::string_view theme);
// Product code of `theme` within family `prod`: the family prefix and the theme in capitals, or "NONE".
std::string product_code(std::string_view prod, std::string_view theme);

}  // namespace edition

struct setgg : opt {
  static const std::string& PRODUCT();
  // Edition number of theme `name` in this build's family; "none" stands for this build's own theme.
  static int PRODUCT_ID(std::string_view name);
  static constexpr int VERSION_APP() { return 1; }
  static int AD_COUNT();
  static bool DEBUG();
  static bool DOTS();
  static bool PAINT();
  static bool PAIRS();
  static bool KIDS_PROTECT();
  static bool RATE();
  static constexpr bool CURSOR() { return true; }
  static bool AD();
  static constexpr bool ADMENU() { return true; }
  static constexpr bool SAVED_STATES() { return false; }
};

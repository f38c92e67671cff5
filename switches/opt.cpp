/*
 * Fixes the three settings whose values come from build macros.
 */
#include "switches/opt.h"

const std::string_view opt::platform = DOTS_PLATFORM_NAME;
const std::string_view opt::store = DOTS_STORE_NAME;
const std::string_view opt::debug = DOTS_DEBUG_NAME;

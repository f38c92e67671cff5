/*
 * Keeps one replaceable callback in a function-local static; create_ad forwards its arguments to
 * it, or does nothing while it is empty.
 */
#include "menus/ad_block.h"

namespace menus {
namespace {

AdBlock& ad_block() {
  static AdBlock block;
  return block;
}

}  // namespace

void set_ad_block(AdBlock block) { ad_block() = std::move(block); }

void create_ad(engine::Object& menu, float s, float dy, bool forceprotect) {
  if (ad_block()) ad_block()(menu, s, dy, forceprotect);
}

}  // namespace menus

/*
 * Lists a_digit's single picture; static storage keeps the span valid.
 */
#include "toolkit/atlas/atlas_digit.h"

std::span<const AtlasEntry> a_digit::entries() {
  static constexpr AtlasEntry list[] = {DOTS_ATLAS_ENTRY(a_digit, digit)};
  return list;
}

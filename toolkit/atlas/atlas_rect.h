#pragma once
// One named picture of an atlas image: (left, bottom, right, top) in texture coordinates, 0 at the
// image's left and bottom edges. Every value is a whole texel position divided by a power of two, so
// the rectangles are exact in single precision and the pipeline can draw each sprite on whole texels.
#include <array>
#include <cstddef>
#include <span>

using AtlasRect = std::array<float, 4>;

// A rectangle given in whole texels of an image `side` texels wide and high (a power of two).
constexpr AtlasRect texels(int side, int left, int bottom, int right, int top) {
  const float s = float(side);
  return {float(left) / s, float(bottom) / s, float(right) / s, float(top) / s};
}

// The listing of an atlas class, for the asset pipeline, the contact sheet and the tests.
struct AtlasEntry {
  const char* name;        // the field's name, which is also the name of the sprite's source
  const AtlasRect* rect;
};

// An atlas class and its listing.
struct AtlasTable {
  const char* name;        // the class name, e.g. "a_buttons"
  std::span<const AtlasEntry> entries;
};

// Each atlas class is written once, as a list macro of its pictures in drawing order: the list
// takes a macro and applies it to every picture's name and rectangle, one `picture(name, rect)` a
// line. DOTS_ATLAS_PICTURES(list) inside the class makes a named field of each picture and
// `entries()`, the listing of them all in the list's order (atlas_rate.h is the smallest example).
#define DOTS_ATLAS_FIELD(name, rect) static constexpr AtlasRect name = rect;
#define DOTS_ATLAS_LISTING_ROW(name, rect) AtlasEntry{#name, &name},
#define DOTS_ATLAS_PICTURES(pictures)                                           \
  pictures(DOTS_ATLAS_FIELD)                                                    \
  static std::span<const AtlasEntry> entries() {                                \
    static constexpr AtlasEntry listing[] = {pictures(DOTS_ATLAS_LISTING_ROW)}; \
    return listing;                                                             \
  }

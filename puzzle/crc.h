#pragma once
// The expected digest of every page bundle, made together with the bundles by the page pipeline:
// p[edition number - 10][page number - 1], 32 characters, "" where the edition ships no such page.
struct crc {
  static constexpr int editions = 4;
  static constexpr int pages = 25;
  static const char* const p[editions][pages];
};

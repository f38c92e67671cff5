/*
 * Compares a bundle's digest with the compiled-in one and words the first mismatch found. The
 * indexes are checked before the table is read, and both lengths before any character is compared.
 */
#include "puzzle/page_digest_check.h"

#include <cstring>

#include "puzzle/crc.h"

namespace puzzle {
namespace {
constexpr int first_edition = 10;
}  // namespace

std::string digest_problem(int edition, int page, std::optional<std::string_view> digest) {
  const int row = edition - first_edition, column = page - 1;
  if (row < 0 || row >= crc::editions) return "edition " + std::to_string(edition) + " has no digest table";
  if (column < 0 || column >= crc::pages) return "there is no such page";
  const char* expected = crc::p[row][column];
  // Covers a null entry as well as an empty one.
  if (!expected || std::strlen(expected) < digest_chars) return "this edition ships no such page";
  if (!digest) return "the bundle has no digest";
  if (digest->size() < digest_chars)
    return "the bundle's digest has " + std::to_string(digest->size()) + " characters, not " +
           std::to_string(digest_chars);
  // Characters beyond the first 32 are ignored; the position is reported counting from 1.
  for (std::size_t i = 0; i < digest_chars; ++i)
    if ((*digest)[i] != expected[i]) return "the bundle's digest differs at character " + std::to_string(i + 1);
  return "";
}

}  // namespace puzzle

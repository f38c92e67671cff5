#pragma once
// Lists of (identifier, colour) entries under stored keys: the custom colours of a page and its
// coloured regions of each mode. A list is its count under count + i, then each entry j packed
// (identifier, red, green, blue) under entry + i + "_" + j. Earlier builds wrote each entry as four
// keys (identifier, red, green, blue); those are still read when the packed key is absent.
#include <string>
#include <vector>

#include "storage/config_page.h"

struct PieceKeys {
  const char* count;
  const char* entry;
  // The older form's keys, or nullptr for lists that never had one.
  const char* old_uin;
  const char* old_r;
  const char* old_g;
  const char* old_b;
};

// The entries found, in stored order, each with alpha 255. Entries of which no key is stored are
// left out.
std::vector<Config::UinPiece> load_pieces(const std::string& p, int i, const PieceKeys& keys);
void save_pieces(const std::string& p, int i, const PieceKeys& keys, const std::vector<Config::UinPiece>& pieces);

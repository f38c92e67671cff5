// Writes the font fuzzer's seed inputs into a folder: the small hand-written font in each of its
// shapes (kerning by a kern table, by a GPOS lookup, or both; long and short glyph offsets).
//   font_seeds FOLDER
#include <cstdio>
#include <string>
#include <vector>

#include "fuzz/seed_file.h"
#include "tests/support/tiny_font.h"

namespace {

struct Seed {
  const char* name;
  testing_support::TinyFontShape shape;
};

constexpr Seed seeds[] = {{"kern.ttf", {true, false, false}},
                          {"gpos.ttf", {false, true, false}},
                          {"both_short_offsets.ttf", {true, true, true}}};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: font_seeds FOLDER\n");
    return 2;
  }
  for (const Seed& seed : seeds)
    if (!fuzz_support::write_input(std::string(argv[1]) + "/" + seed.name, testing_support::tiny_font(seed.shape))) return 1;
  return 0;
}

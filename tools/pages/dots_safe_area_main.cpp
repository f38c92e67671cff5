// dots-safe-area [OUT.txt]
// Prints (or writes to OUT.txt) the part of the page that nothing of the play screen ever covers,
// as the game's layout computes it, in the form of assets/pages/safe-area.txt.
#include <cstdio>
#include <string>

#include "tools/pages/safe_area_file.h"
#include "tools/pages/tool_files.h"

int main(int argc, char** argv) {
  if (argc > 2) {
    std::fprintf(stderr, "usage: dots-safe-area [OUT.txt]\n");
    return 2;
  }
  const std::string text = pages::safe_area_text(pages::layout_safe_area());
  if (argc == 1) {
    std::fputs(text.c_str(), stdout);
    return 0;
  }
  if (!pages::write_file(argv[1], text)) {
    std::fprintf(stderr, "dots-safe-area: cannot write %s\n", argv[1]);
    return 1;
  }
  return 0;
}

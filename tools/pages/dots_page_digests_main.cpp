// dots-page-digests OUT.cpp EDITION [NN=crc-file ...]
// Writes the source of the expected page digests from the digest entries of the page bundles,
// leaving the file untouched when it would not change.
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>

#include "tools/pages/digest_table.h"
#include "tools/pages/page_digest.h"
#include "tools/pages/tool_files.h"

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: dots-page-digests OUT.cpp EDITION [NN=crc-file ...]\n");
    return 2;
  }
  const int edition = std::atoi(argv[2]);
  std::map<int, std::string> digests;
  for (int i = 3; i < argc; ++i) {
    const std::string arg = argv[i];
    const auto eq = arg.find('=');
    const int page = eq == std::string::npos ? 0 : std::atoi(arg.substr(0, eq).c_str());
    const auto text = eq == std::string::npos ? std::nullopt : pages::read_text_file(arg.substr(eq + 1));
    if (page < 1 || page > 25 || !text || text->size() != pages::digest_length) {
      std::fprintf(stderr, "dots-page-digests: %s: not a page number and a %zu-character digest file\n", arg.c_str(),
                   pages::digest_length);
      return 1;
    }
    digests[page] = *text;
  }
  const std::string source = pages::digest_table_source(edition, digests);
  if (pages::read_text_file(argv[1]) == source) return 0;  // unchanged: nothing to recompile
  if (!pages::write_file(argv[1], source)) {
    std::fprintf(stderr, "dots-page-digests: cannot write %s\n", argv[1]);
    return 1;
  }
  return 0;
}

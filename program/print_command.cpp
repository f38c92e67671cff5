/*
 * Recognises and parses the command line that writes pages to a PDF. The parser has its own small
 * option set and refuses the game's other options. It returns a complete job, or nothing and an
 * error text.
 */
#include "program/print_command.h"

#include <algorithm>

#include "printing/page_list.h"
#include "puzzle/page_loader.h"

namespace program {
namespace {

constexpr const char* print_option = "--print-pages";

}  // namespace

bool asks_to_print(const std::vector<std::string>& args) {
  return std::find(args.begin(), args.end(), print_option) != args.end();
}

std::optional<printing::PrintJob> parse_print_command(const std::vector<std::string>& args,
                                                      const std::string& default_assets, std::string& error) {
  printing::PrintJob job;
  job.assets_dir = default_assets;
  // Stays unset without --pages, which means every page; an empty value is still handed to the
  // list parser.
  std::optional<std::string> page_list;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a == "--with-dots") {
      job.with_dots = true;
      continue;
    }
    if (a != print_option && a != "--pages" && a != "--assets") {
      error = "'" + a + "' does not go with " + print_option;
      return std::nullopt;
    }
    if (i + 1 >= args.size()) {
      error = a + " needs a value";
      return std::nullopt;
    }
    const std::string& value = args[++i];
    if (a == print_option) job.pdf_path = value;
    else if (a == "--pages") page_list = value;
    else job.assets_dir = value;
  }
  // The path is empty when FILE was given as "", or when --print-pages was itself taken as a
  // value, as in "--assets --print-pages".
  if (job.pdf_path.empty()) {
    error = std::string(print_option) + " needs the name of the PDF file to write";
    return std::nullopt;
  }
  if (page_list) {
    auto pages = printing::parse_page_list(*page_list, PageLoader::first_page, PageLoader::last_page, error);
    if (!pages) {
      error = "--pages " + *page_list + ": " + error;
      return std::nullopt;
    }
    job.pages = std::move(*pages);
  } else {
    // Both ends are included.
    for (int p = PageLoader::first_page; p <= PageLoader::last_page; ++p) job.pages.push_back(p);
  }
  return job;
}

std::string print_usage() {
  return "usage: dots --print-pages FILE.pdf [--with-dots] [--pages 1,5-7] [--assets DIR]\n";
}

}  // namespace program

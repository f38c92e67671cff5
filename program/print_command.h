#pragma once
// `dots --print-pages FILE.pdf [--with-dots] [--pages 1,5-7] [--assets DIR]`: the pages to print,
// written without a window or a sound device, instead of a game.
#include <optional>
#include <string>
#include <vector>

#include "printing/pdf_pages.h"

namespace program {

// The command line names --print-pages.
bool asks_to_print(const std::vector<std::string>& args);

// The print job of such a command line (every page, unless --pages chooses); nothing, with
// `error` saying why, for a missing value, a bad page list or an option that does not go with it.
// `default_assets` is where the bundles are when --assets does not say.
std::optional<printing::PrintJob> parse_print_command(const std::vector<std::string>& args,
                                                      const std::string& default_assets, std::string& error);

std::string print_usage();

}  // namespace program

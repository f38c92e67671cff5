#pragma once
// One PNG of many pages, to look at them all at once: for each page its finished outline with the
// dots and their numbers, beside the picture painted in its reference colours. Pages with errors
// get a red frame and list their first error.
#include <optional>
#include <string>
#include <vector>

#include "tools/pages/page_report.h"
#include "tools/pages/page_source.h"

namespace pages {

struct SheetPage {
  std::string name;                 // shown above the pictures
  std::optional<PageSource> source; // absent when the source could not be read
  PageReport report;
};

bool write_contact_sheet(const std::string& png_path, const std::vector<SheetPage>& pages);

// Frees the font caches that drawing text filled (call once, before the program ends, so leak
// checkers see a clean exit).
void release_text_caches();

}  // namespace pages

/*
 * Renders the collected findings as text, errors before warnings; with no findings the result is
 * empty.
 */
#include "tools/pages/page_report.h"

namespace pages {

std::string PageReport::text(const std::string& name) const {
  std::string out;
  for (const auto& e : errors) out += name + ": error: " + e + "\n";
  for (const auto& w : warnings) out += name + ": warning: " + w + "\n";
  return out;
}

}  // namespace pages

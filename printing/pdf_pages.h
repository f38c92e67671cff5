#pragma once
// The pages as a PDF to print and colour on paper: one A4 sheet a page, the outline centred within
// a margin, optionally with the dots and their numbers to join first. Drawn with cairo's PDF surface;
// needs no display.
#include <string>
#include <vector>

namespace printing {

struct PrintJob {
  std::string pdf_path;
  std::string assets_dir;  // where the page bundles are
  std::vector<int> pages;
  bool with_dots = false;
};

// False, with `error` saying why, when a page cannot be read or the file cannot be written; no
// file is left behind then.
bool write_pdf_pages(const PrintJob& job, std::string& error);

}  // namespace printing

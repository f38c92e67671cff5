#pragma once
// What a printed page is made of, read from the page's bundle as the game ships it: the finished
// outline picture (coverage, top row first, just the picture area of its sheet) and the dots in
// joining order, in picture units from the top left (the page's SVG coordinates).
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace printing {

struct PrintedDot {
  int number = 0;
  double x = 0, y = 0;
};

struct PrintablePage {
  int width = 0, height = 0;          // of the outline, in texels
  std::vector<std::uint8_t> outline;  // width * height coverage values, top row first
  std::vector<PrintedDot> dots;
};

// Page `page` from the bundles in `assets_dir`; nothing, with `error` saying why, when its bundle
// is missing or damaged.
std::optional<PrintablePage> read_printable_page(const std::string& assets_dir, int page, std::string& error);

}  // namespace printing

#pragma once
// The list of images the pipeline makes from assets/art/ (assets/art/images.txt), one a line:
//   bundle  resource-path  source  width  height
// The source is an atlas class ("a_buttons": every entry of its table is drawn from
// assets/art/a_buttons/<entry>.svg into its rectangle) or one SVG file drawn over the whole image.
// CMake reads the same file to know the outputs.
#include <optional>
#include <string>
#include <vector>

struct ArtImage {
  std::string bundle;  // "builtin" or "app"
  std::string path;    // the resource path, "interface.pak/buttonsb"
  std::string source;  // an atlas class or a file name ending in ".svg"
  int width = 0;
  int height = 0;

  bool is_atlas() const;
};

std::optional<std::vector<ArtImage>> parse_manifest(const std::string& text, std::string* error);
std::optional<std::vector<ArtImage>> read_manifest(const std::string& file, std::string* error);

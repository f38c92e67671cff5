/*
 * Reads the image list from a file or a string and gives back either all its images in file order
 * or nothing, because the first bad line ends the parse with an error that names it.
 */
#include "tools/art/art_manifest.h"

#include <fstream>
#include <sstream>

namespace {
constexpr int largest_side = 8192;

bool ends_with(const std::string& s, const std::string& tail) {
  return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}
}  // namespace

bool ArtImage::is_atlas() const { return !ends_with(source, ".svg"); }

std::optional<std::vector<ArtImage>> parse_manifest(const std::string& text, std::string* error) {
  std::vector<ArtImage> images;
  std::istringstream lines(text);
  std::string line;
  for (int number = 1; std::getline(lines, line); ++number) {
    // Without a '#', find gives npos and substr keeps the whole line.
    line = line.substr(0, line.find('#'));
    std::istringstream fields(line);
    ArtImage image;
    if (!(fields >> image.bundle)) continue;  // blank or comment
    std::string extra;
    // The read of `extra` has to fail: a sixth field makes the line an error. Sides from 1 to 8192
    // pass, while 0 or 8193 is refused.
    if (!(fields >> image.path >> image.source >> image.width >> image.height) || (fields >> extra) ||
        image.width <= 0 || image.height <= 0 || image.width > largest_side || image.height > largest_side) {
      if (error) *error = "line " + std::to_string(number) + ": expected 'bundle path source width height'";
      return std::nullopt;
    }
    images.push_back(image);
  }
  return images;
}

std::optional<std::vector<ArtImage>> read_manifest(const std::string& file, std::string* error) {
  std::ifstream in(file);
  if (!in) {
    if (error) *error = "cannot read " + file;
    return std::nullopt;
  }
  std::stringstream text;
  text << in.rdbuf();
  return parse_manifest(text.str(), error);
}

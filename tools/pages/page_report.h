#pragma once
// What reading or checking a page source found wrong. Errors make the page unusable; warnings are
// worth a look by whoever drew it.
#include <string>
#include <vector>

namespace pages {

struct PageReport {
  std::vector<std::string> errors;
  std::vector<std::string> warnings;

  bool ok() const { return errors.empty(); }
  void error(std::string text) { errors.push_back(std::move(text)); }
  void warning(std::string text) { warnings.push_back(std::move(text)); }
  void append(const PageReport& other) {
    errors.insert(errors.end(), other.errors.begin(), other.errors.end());
    warnings.insert(warnings.end(), other.warnings.begin(), other.warnings.end());
  }
  // One line per finding, each starting with `name`.
  std::string text(const std::string& name) const;
};

}  // namespace pages

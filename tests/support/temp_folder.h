#pragma once
// A fresh, empty folder of its own under the system's temporary folder, for one test or one
// measurement, removed with everything in it when the helper goes. Every one gets a name of its
// own, so tests run side by side never meet.
#include <stdlib.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <system_error>

#include "tests/support/text_files.h"

namespace testing_support {

class TempFolder {
 public:
  TempFolder() {
    std::string name = (std::filesystem::temp_directory_path() / "dots-test-XXXXXX").string();
    if (!mkdtemp(name.data()))
      throw std::runtime_error("cannot make a temporary folder " + name + ": " + std::strerror(errno));
    path_ = name;
  }
  ~TempFolder() {
    std::error_code ignored;  // what cannot be removed stays behind; the test has its result already
    std::filesystem::remove_all(path_, ignored);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::string& path() const { return path_; }
  // The path of `relative` inside the folder.
  std::string file(const std::string& relative) const { return path_ + "/" + relative; }
  // Writes `text` to `relative` inside the folder, making the folders on its way; returns its path.
  std::string write(const std::string& relative, const std::string& text) const {
    const std::string at = file(relative);
    write_text(at, text);
    return at;
  }

 private:
  std::string path_;
};

}  // namespace testing_support

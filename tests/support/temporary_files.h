#pragma once
// The temporary files a save leaves beside its file ("<file>.tmp", "<file>.tmp-<pid>-<n>"), by
// name; none once every save has finished.
#include <filesystem>
#include <string>
#include <vector>

namespace testing_support {

inline std::vector<std::string> temporary_files_beside(const std::string& path) {
  const std::filesystem::path file(path);
  const std::string start = file.filename().string() + ".tmp";
  std::vector<std::string> found;
  for (const auto& entry : std::filesystem::directory_iterator(file.parent_path())) {
    const std::string name = entry.path().filename().string();
    if (name.compare(0, start.size(), start) == 0) found.push_back(name);
  }
  return found;
}

}  // namespace testing_support

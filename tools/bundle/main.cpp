// dots-bundle [--raw] OUT.bndl ROOT_DIR [FILES...]
// Packs FILES (default: every file below ROOT_DIR) into the bundle OUT.bndl, its entries compressed
// where that pays, or all stored raw with --raw (for a site served compressed). The bundle is written
// to a temporary file first and renamed into place, so a failed run never leaves a partial bundle.
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>
#include <vector>

#include "tools/bundle/bundle_packer.h"

namespace fs = std::filesystem;

namespace {

int fail(const std::string& why) {
  std::fprintf(stderr, "dots-bundle: %s\n", why.c_str());
  return 1;
}

bool write_atomically(const fs::path& out, const std::vector<std::uint8_t>& bytes, std::string& error) {
  std::error_code ec;
  if (out.has_parent_path()) fs::create_directories(out.parent_path(), ec);
  fs::path temp = out;
  temp += ".part";
  {
    std::ofstream file(temp, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    if (!file.flush()) {
      error = "cannot write " + temp.string();
      fs::remove(temp, ec);
      return false;
    }
  }
  fs::rename(temp, out, ec);
  if (ec) {
    error = "cannot rename " + temp.string() + " to " + out.string() + ": " + ec.message();
    fs::remove(temp, ec);
    return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  engine::PackOptions options;
  int first = 1;
  if (argc > 1 && std::string(argv[1]) == "--raw") {
    options.compress = false;
    ++first;
  }
  if (argc - first < 2) return fail("usage: dots-bundle [--raw] OUT.bndl ROOT_DIR [FILES...]");
  const fs::path out = argv[first];
  const fs::path root = argv[first + 1];
  std::error_code ec;
  if (!fs::is_directory(root, ec)) return fail(root.string() + " is not a folder");
  try {
    std::vector<fs::path> files(argv + first + 2, argv + argc);
    if (files.empty()) files = engine::files_below(root);
    std::string error;
    const auto bytes = engine::pack_bundle(root, files, &error, options);
    if (!bytes) return fail(out.string() + ": " + error);
    if (!write_atomically(out, *bytes, error)) return fail(error);
  } catch (const std::exception& e) {  // a folder that cannot be listed, a path that cannot be made absolute
    return fail(e.what());
  }
  return 0;
}

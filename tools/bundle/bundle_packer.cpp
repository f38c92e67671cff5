/*
 * Turns a list of files into the bytes of one bundle. pack_bundle takes each file through the same
 * steps: its place below the root, its kind, its entry name, then its bytes; encode_bundle runs
 * only after every file has passed, so one bad file means no bundle. files_below can supply the
 * list, but it does not filter by extension, so a file of unknown kind in the folder makes the
 * packing fail.
 */
#include "tools/bundle/bundle_packer.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <map>


namespace engine {
namespace fs = std::filesystem;
namespace {

struct ExtensionKind {
  std::string_view extension;
  EntryKind kind;
};
// Matched exactly, dot and case included: ".PNG" has no kind.
constexpr ExtensionKind kinds_by_extension[] = {
    {"", EntryKind::text},         {".txt", EntryKind::text},      {".tex", EntryKind::texture},
    {".png", EntryKind::png},      {".mesh", EntryKind::mesh},     {".ogg", EntryKind::sound},
    {".wav", EntryKind::sound},    {".mat", EntryKind::material},  {".tpl", EntryKind::template_},
    {".ttf", EntryKind::font},
};

std::optional<std::vector<std::uint8_t>> read_file(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  try {
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return std::nullopt;
    return bytes;
  } catch (const std::ios_base::failure&) {  // a read error deep in the stream buffer
    return std::nullopt;
  }
}

// Works on the text of the path and does not follow symbolic links.
fs::path absolute_normal(const fs::path& p) { return fs::absolute(p).lexically_normal(); }

}  // namespace

std::optional<EntryKind> kind_for_extension(std::string_view extension) {
  for (const auto& k : kinds_by_extension)
    if (k.extension == extension) return k.kind;
  return std::nullopt;
}

std::vector<fs::path> files_below(const fs::path& root) {
  std::vector<fs::path> files;
  for (const auto& item : fs::recursive_directory_iterator(root))
    if (item.is_regular_file()) files.push_back(item.path());
  std::sort(files.begin(), files.end());  // so that messages about them do not depend on the folder's order
  return files;
}

std::optional<std::vector<std::uint8_t>> pack_bundle(const fs::path& root, const std::vector<fs::path>& files, std::string* error,
                                                     const PackOptions& options) {
  // Lets each check below report and leave in one statement; `error` may be null.
  auto fail = [&](std::string why) {
    if (error) *error = std::move(why);
    return std::optional<std::vector<std::uint8_t>>();
  };
  const fs::path base = absolute_normal(root);
  std::map<std::string, fs::path> source_of_entry;  // entry name -> file below the root
  std::vector<BundleInput> inputs;
  for (const auto& file : files) {
    const fs::path relative = absolute_normal(file).lexically_relative(base);
    // With root "art", the file "art/../x.tex" becomes "../x.tex" and is refused. The root itself
    // gives ".", and paths with no common start, such as two drives, give an empty path.
    if (relative.empty() || relative == "." || *relative.begin() == "..") return fail(file.string() + " is not below " + root.string());
    std::error_code ec;
    if (!fs::is_regular_file(file, ec)) return fail("cannot read " + file.string() + " (not a file)");
    const auto kind = kind_for_extension(relative.extension().string());
    if (!kind) return fail(file.string() + ": no entry kind for the extension " + relative.extension().string());
    // stem() drops only the last extension, so "menu.pak/a.b.tex" makes "menu.pak/a.b".
    const std::string name = (relative.parent_path() / relative.stem()).generic_string();
    // emplace leaves an existing entry alone, so when the name is taken `known` points at the file
    // that took it first.
    const auto [known, fresh] = source_of_entry.emplace(name, relative);
    if (!fresh) {
      // Both paths are normalised, so "art/a.tex" and "art/./a.tex" count as one file, which is
      // read and packed once.
      if (known->second == relative) continue;
      return fail(known->second.generic_string() + " and " + relative.generic_string() + " both make the entry '" + name + "'");
    }
    auto bytes = read_file(file);
    if (!bytes) return fail("cannot read " + file.string());
    inputs.push_back({name, *kind, std::move(*bytes)});
  }
  return encode_bundle(std::move(inputs), error, options);
}

}  // namespace engine

#pragma once
// Packs files below a root folder into a bundle. A file's entry name is its path below the root,
// with '/' between folders and without its extension ("menu.pak/menub.tex" -> "menu.pak/menub");
// the extension gives the entry's kind. Nothing else about the files (dates, owners, the root's own
// path) reaches the bundle, so the same files give the same bytes wherever they lie.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/bundles/bundle_format.h"
#include "tools/bundle/bundle_writer.h"

namespace engine {

// The kind of entry a file with this extension (".tex", or "" for none) becomes, if any.
std::optional<EntryKind> kind_for_extension(std::string_view extension);

// Every regular file below `root`, at any depth, sorted.
std::vector<std::filesystem::path> files_below(const std::filesystem::path& root);

// The bundle of `files` (each below `root`; listing one twice is harmless), or nothing when a file
// cannot be read, lies outside `root`, has an unknown extension, or gives the same entry name as
// another file ("a.png" and "a.tex"); then `error` says which.
std::optional<std::vector<std::uint8_t>> pack_bundle(const std::filesystem::path& root,
                                                     const std::vector<std::filesystem::path>& files,
                                                     std::string* error = nullptr, const PackOptions& options = {});

}  // namespace engine

#pragma once
// Writes the bundle file that engine::Bundle reads (layout: engine/bundles/bundle_format.h).
// The output depends only on the entries and the options: they are stored sorted by name, byte by
// byte, with their data packed in the same order, so the same entries always give the same bytes.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/bundles/bundle.h"
#include "engine/bundles/bundle_format.h"

namespace engine {

struct BundleInput {
  std::string name;
  EntryKind kind = EntryKind::text;
  std::vector<std::uint8_t> data;
};

// How entries are stored. Compressed (zstd) entries make the installed game small; a build whose
// files are served compressed anyway (the browser's) packs them raw.
struct PackOptions {
  bool compress = true;
};

// The bundle file of `inputs` (in any order), or nothing when an entry name is invalid or used
// twice, or when there are too many entries or bytes; then `error` says which. With compression,
// an entry that zstd does not make noticeably smaller is stored raw (entry_compression.h).
std::optional<std::vector<std::uint8_t>> encode_bundle(std::vector<BundleInput> inputs, std::string* error = nullptr,
                                                       const PackOptions& options = {});

// The entries of `bundle`, unpacked, to be changed and packed again; an entry that is damaged or
// cannot be unpacked is left out (with the reader's log line).
std::vector<BundleInput> bundle_inputs(const Bundle& bundle);

}  // namespace engine

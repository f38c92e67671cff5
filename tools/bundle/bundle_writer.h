#pragma once
// Writes the bundle file that engine::Bundle reads (layout: engine/bundles/bundle_format.h).
// The output depends only on the entries: they are stored sorted by name, byte by byte, with their
// data packed in the same order, so the same entries always give the same bytes.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/bundles/bundle_format.h"

namespace engine {

struct BundleInput {
  std::string name;
  EntryKind kind = EntryKind::text;
  std::vector<std::uint8_t> data;
};

// The bundle file of `inputs` (in any order), or nothing when an entry name is invalid or used
// twice, or when there are too many entries or bytes; then `error` says which.
std::optional<std::vector<std::uint8_t>> encode_bundle(std::vector<BundleInput> inputs, std::string* error = nullptr);

}  // namespace engine

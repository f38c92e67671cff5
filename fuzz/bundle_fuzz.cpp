// Fuzz target: engine::Bundle::parse on any bytes. A rejected input must come with a reason; an
// accepted one must be self-consistent: every name finds its own entry unless the entry's bytes do not
// match their checksum, every byte of every entry
// can be read, and packing the entries again gives a bundle with the same contents.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/bundles/bundle.h"
#include "engine/bundles/crc32c.h"
#include "engine/core/log.h"
#include "tools/bundle/bundle_writer.h"

namespace {

void require(bool promise_kept) {
  if (!promise_kept) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  engine::set_log_quiet(true);
  std::string error;
  const auto bundle = engine::Bundle::parse(std::vector<std::uint8_t>(data, data + size), &error);
  if (!bundle) {
    require(!error.empty());
    return 0;
  }

  std::vector<engine::BundleInput> inputs;
  for (const auto& entry : bundle->entries()) {
    const bool intact = !entry.checksum || engine::crc32c(entry.data.data(), entry.data.size()) == *entry.checksum;
    require(bundle->find(entry.name) == (intact ? &entry : nullptr));
    inputs.push_back({entry.name, entry.kind, std::vector<std::uint8_t>(entry.data.begin(), entry.data.end())});
  }
  const auto repacked = engine::encode_bundle(inputs, &error);
  require(repacked.has_value());
  const auto again = engine::Bundle::parse(*repacked, &error);
  require(again.has_value() && again->entries().size() == bundle->entries().size());
  for (const auto& entry : bundle->entries()) {
    const auto* copy = again->find(entry.name);
    require(copy && copy->kind == entry.kind && std::equal(copy->data.begin(), copy->data.end(), entry.data.begin(), entry.data.end()));
  }
  return 0;
}

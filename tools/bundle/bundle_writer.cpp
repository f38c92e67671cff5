#include "tools/bundle/bundle_writer.h"

#include <algorithm>

#include "engine/assets/byte_io.h"
#include "engine/bundles/crc32c.h"
#include "engine/bundles/entry_name.h"

namespace engine {

std::optional<std::vector<std::uint8_t>> encode_bundle(std::vector<BundleInput> inputs, std::string* error) {
  auto fail = [&](std::string why) {
    if (error) *error = std::move(why);
    return std::optional<std::vector<std::uint8_t>>();
  };
  if (inputs.size() > bundle_format::max_entries)
    return fail(std::to_string(inputs.size()) + " entries (at most " + std::to_string(bundle_format::max_entries) + ")");
  std::sort(inputs.begin(), inputs.end(), [](const BundleInput& a, const BundleInput& b) { return a.name < b.name; });

  std::uint64_t table_size = 0, data_size = 0;
  for (std::size_t i = 0; i < inputs.size(); ++i) {
    const auto& input = inputs[i];
    if (auto problem = entry_name_problem(input.name)) return fail("entry '" + input.name + "': " + *problem);
    if (i > 0 && inputs[i - 1].name == input.name) return fail("two entries named '" + input.name + "'");
    table_size += bundle_format::entry_fixed_size(bundle_format::version) + input.name.size();
    data_size += input.data.size();
  }
  const std::uint64_t total_size = bundle_format::header_size + table_size + data_size;
  if (total_size > bundle_format::max_total_size) return fail("bundle would be " + std::to_string(total_size) + " bytes (4 GiB or more)");

  ByteWriter w;
  w.tag(bundle_format::magic);
  w.u32(bundle_format::version);
  w.u32(std::uint32_t(inputs.size()));
  w.u32(std::uint32_t(total_size));
  std::uint64_t offset = bundle_format::header_size + table_size;
  for (const auto& input : inputs) {
    w.u32(std::uint32_t(input.name.size()));
    w.bytes(input.name.data(), input.name.size());
    w.u32(std::uint32_t(input.kind));
    w.u32(std::uint32_t(offset));
    w.u32(std::uint32_t(input.data.size()));
    w.u32(crc32c(input.data.data(), input.data.size()));
    offset += input.data.size();
  }
  for (const auto& input : inputs) w.bytes(input.data.data(), input.data.size());
  return std::move(w.data());
}

}  // namespace engine

/*
 * Builds a bundle in memory from a list of named entries, and turns a bundle back into such a
 * list. encode_bundle sorts the entries, then goes through them three times: once to check,
 * compress and add up sizes, once to write the table, once to append the data. The table can come
 * before the data because the first pass has already fixed the stored size of each entry. The
 * inputs and their StoredEntry records are parallel vectors, so one index means the same entry in
 * all passes.
 */
#include "tools/bundle/bundle_writer.h"

#include <algorithm>

#include "engine/assets/byte_io.h"
#include "engine/bundles/crc32c.h"
#include "engine/bundles/entry_name.h"
#include "tools/bundle/entry_compression.h"
#include "tools/bundle/texture_compression.h"

namespace engine {
namespace {

// One entry as it goes into the file.
struct StoredEntry {
  // With none, frame stays empty and the entry's own data is what gets written, without a second
  // copy of it.
  Codec codec = Codec::none;
  std::vector<std::uint8_t> frame;  // the compressed bytes, when the codec is zstd or zstd_frames
};

// How `input` is stored compressed, when that pays; a texture file is stored level by level, and
// then `input` takes the file as it was re-encoded for that.
StoredEntry compressed(BundleInput& input) {
  if (input.kind == EntryKind::texture) {
    if (auto texture = compress_texture(input.data)) {
      // Measured against the original file, so this has to come before input.data is replaced. Too
      // small a saving ends the matter here: the texture stays raw and is not tried as a single
      // frame.
      if (!saves_enough(texture->frames.size(), input.data.size())) return {};
      // The frames unpack to the re-encoded file, not to the original, and the table takes the
      // unpacked size from input.data.
      input.data = std::move(texture->file);
      return {Codec::zstd_frames, std::move(texture->frames)};
    }
  }
  // Other kinds come here, and so do textures that compress_texture could not take apart.
  if (auto frame = compress_entry(input.data)) return {Codec::zstd, std::move(*frame)};
  return {};
}

std::span<const std::uint8_t> stored_bytes(const BundleInput& input, const StoredEntry& stored) {
  return stored.codec == Codec::none ? std::span<const std::uint8_t>(input.data) : std::span<const std::uint8_t>(stored.frame);
}

}  // namespace

std::optional<std::vector<std::uint8_t>> encode_bundle(std::vector<BundleInput> inputs, std::string* error,
                                                       const PackOptions& options) {
  auto fail = [&](std::string why) {
    if (error) *error = std::move(why);
    return std::optional<std::vector<std::uint8_t>>();
  };
  if (inputs.size() > bundle_format::max_entries)
    return fail(std::to_string(inputs.size()) + " entries (at most " + std::to_string(bundle_format::max_entries) + ")");
  std::sort(inputs.begin(), inputs.end(), [](const BundleInput& a, const BundleInput& b) { return a.name < b.name; });

  std::vector<StoredEntry> stored(inputs.size());
  // The sums are 64 bits wide so that they can exceed the 32-bit fields of the file and still be
  // compared with the limit before anything is narrowed.
  std::uint64_t table_size = 0, data_size = 0;
  for (std::size_t i = 0; i < inputs.size(); ++i) {
    const auto& input = inputs[i];
    if (auto problem = entry_name_problem(input.name)) return fail("entry '" + input.name + "': " + *problem);
    // Looking at one neighbour is enough, since sorting puts equal names side by side.
    if (i > 0 && inputs[i - 1].name == input.name) return fail("two entries named '" + input.name + "'");
    // May replace inputs[i].data; input refers to the same element, so the size check and the sums
    // below see the new data.
    if (options.compress) stored[i] = compressed(inputs[i]);
    if (input.data.size() > bundle_format::max_unpacked_size)
      return fail("entry '" + input.name + "' has " + std::to_string(input.data.size()) + " bytes (at most " +
                  std::to_string(bundle_format::max_unpacked_size) + ")");
    table_size += bundle_format::entry_fixed_size(bundle_format::version) + input.name.size();
    data_size += stored_bytes(input, stored[i]).size();
  }
  const std::uint64_t total_size = bundle_format::header_size + table_size + data_size;
  if (total_size > bundle_format::max_total_size) return fail("bundle would be " + std::to_string(total_size) + " bytes (4 GiB or more)");

  ByteWriter w;
  w.tag(bundle_format::magic);
  w.u32(bundle_format::version);
  w.u32(std::uint32_t(inputs.size()));
  w.u32(std::uint32_t(total_size));
  // Offsets count from the start of the file, and the first data byte follows the table. Entries
  // storing 10 and 20 bytes get this offset and this offset + 10, so the last loop must write the
  // data in table order with no padding.
  std::uint64_t offset = bundle_format::header_size + table_size;
  for (std::size_t i = 0; i < inputs.size(); ++i) {
    const auto& input = inputs[i];
    const auto bytes = stored_bytes(input, stored[i]);
    w.u32(std::uint32_t(input.name.size()));
    w.bytes(input.name.data(), input.name.size());
    w.u32(std::uint32_t(input.kind));
    w.u32(std::uint32_t(stored[i].codec));
    w.u32(std::uint32_t(offset));
    w.u32(std::uint32_t(bytes.size()));
    w.u32(std::uint32_t(input.data.size()));
    // Taken over the bytes as stored, so a compressed entry can be checked before it is unpacked.
    w.u32(crc32c(bytes.data(), bytes.size()));
    offset += bytes.size();
  }
  for (std::size_t i = 0; i < inputs.size(); ++i) {
    const auto bytes = stored_bytes(inputs[i], stored[i]);
    w.bytes(bytes.data(), bytes.size());
  }
  return std::move(w.data());
}

std::vector<BundleInput> bundle_inputs(const Bundle& bundle) {
  std::vector<BundleInput> inputs;
  for (const auto& e : bundle.entries()) {
    const Bundle::Entry* found = bundle.find(e.name);
    const auto bytes = found ? unpack_entry(*found) : std::nullopt;
    // Copies the bytes, so the list can be edited without touching the bundle.
    if (bytes) inputs.push_back({e.name, e.kind, {bytes->bytes().begin(), bytes->bytes().end()}});
  }
  return inputs;
}

}  // namespace engine

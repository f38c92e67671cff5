// Fuzz target: engine::Bundle::parse on any bytes. A rejected input must come with a reason; an
// accepted one must be self-consistent: every name finds its own entry unless its stored bytes are
// damaged, every entry found unpacks whole or not at all, read a few bytes at a time it gives the
// same bytes (or fails the same way), and packing the unpacked entries again, compressed, gives a
// bundle with the same contents (a texture file the same picture in every level: the packer
// re-encodes it level by level).
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/texture_file.h"
#include "engine/bundles/bundle.h"
#include "engine/bundles/entry_stream.h"
#include "engine/core/log.h"
#include "tools/bundle/bundle_writer.h"

namespace {

using Bytes = std::vector<std::uint8_t>;
// A few bytes of zstd frame can claim a huge size, which unpacking would allocate: those entries
// are only checked.
constexpr std::size_t max_unpacked_size = std::size_t(1) << 20;
// Runs can describe a huge picture in a few bytes, which packing decodes: those entries are not
// packed again.
constexpr std::size_t max_decoded_pixels = std::size_t(1) << 20;

bool huge_picture(const engine::BundleInput& input) {
  if (input.kind != engine::EntryKind::texture) return false;
  const auto reader = engine::TextureReader::stream(engine::PackedBytes::raw(input.data));
  return reader && std::size_t(reader->width()) * reader->height() > max_decoded_pixels;
}

void require(bool promise_kept) {
  if (!promise_kept) std::abort();
}

// The entry's bytes read through a stream in pieces of `piece` bytes; nothing when a read fails.
std::optional<Bytes> streamed(const engine::PackedBytes& packed, std::size_t piece) {
  engine::EntryStream stream(packed);
  Bytes out(packed.unpacked_size);
  for (std::size_t at = 0; at < out.size(); at += piece)
    if (!stream.take(out.data() + at, std::min(piece, out.size() - at))) return std::nullopt;
  require(stream.remaining() == 0);
  std::uint8_t past_end;
  require(!stream.take(&past_end, 1));
  return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  engine::set_log_quiet(true);
  std::string error;
  const auto bundle = engine::Bundle::parse(Bytes(data, data + size), &error);
  if (!bundle) {
    require(!error.empty());
    return 0;
  }

  const std::size_t piece = 1 + (size > 0 ? data[size - 1] : 0) * 97;
  std::vector<engine::BundleInput> inputs;
  for (const auto& entry : bundle->entries()) {
    const bool intact = !engine::Bundle::stored_problem(entry);
    require(bundle->find(entry.name) == (intact ? &entry : nullptr));
    if (!intact || entry.stored.unpacked_size > max_unpacked_size) continue;
    const auto whole = engine::unpack_entry(entry);
    const auto pieces = streamed(entry.stored, piece);
    require(whole.has_value() == pieces.has_value());
    if (!whole) continue;
    require(whole->size() == entry.stored.unpacked_size && std::equal(whole->bytes().begin(), whole->bytes().end(), pieces->begin()));
    engine::BundleInput input{entry.name, entry.kind, *pieces};
    if (!huge_picture(input)) inputs.push_back(std::move(input));
  }
  const auto repacked = engine::encode_bundle(inputs, &error);
  require(repacked.has_value());
  const auto again = engine::Bundle::parse(*repacked, &error);
  require(again.has_value() && again->entries().size() == inputs.size());
  require(std::all_of(again->entries().begin(), again->entries().end(), [](const auto& e) { return !engine::Bundle::stored_problem(e); }));
  for (const auto& input : inputs) {
    const auto* copy = again->find(input.name);
    require(copy && copy->kind == input.kind);
    const auto bytes = engine::unpack_entry(*copy);
    require(bytes.has_value());
    const auto levels = input.kind == engine::EntryKind::texture ? engine::decode_texture_levels(engine::PackedBytes::raw(input.data))
                                                                 : std::nullopt;
    if (levels) require(engine::decode_texture_levels(copy->stored) == levels);
    else require(std::equal(bytes->bytes().begin(), bytes->bytes().end(), input.data.begin(), input.data.end()));
  }
  return 0;
}

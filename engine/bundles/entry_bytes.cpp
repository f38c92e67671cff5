/*
 * Gives an entry's bytes through one view, which either borrows the stored bytes or points into a
 * buffer that the result owns.
 */
#include "engine/bundles/entry_bytes.h"

#include "engine/bundles/zstd_frame.h"

namespace engine {

std::optional<EntryBytes> EntryBytes::unpack(const PackedBytes& packed, std::string* error) {
  auto fail = [&](std::string why) {
    if (error) *error = std::move(why);
    return std::optional<EntryBytes>();
  };
  EntryBytes out;
  switch (packed.codec) {
    case Codec::none:
      if (packed.stored.size() != packed.unpacked_size) return fail("its stored and unpacked sizes differ");
      // owned_ stays null here, so whoever holds the result must keep the stored bytes alive.
      out.view_ = packed.stored;
      return out;
    case Codec::zstd:
    case Codec::zstd_frames: {
      // Tested before the allocation, which the table's number would otherwise size.
      if (packed.unpacked_size > bundle_format::max_unpacked_size) return fail("it unpacks to more than an entry may");
      out.owned_.reset(new std::uint8_t[packed.unpacked_size]);
      const std::span<std::uint8_t> into(out.owned_.get(), packed.unpacked_size);
      // Unpacked whole or refused: a short unpacking is an error.
      if (auto problem = zstd_frame::unpack(packed.stored, into)) return fail(*problem);
      // Stays valid when `out` is moved, since moving owned_ leaves the buffer in place.
      out.view_ = into;
      return out;
    }
  }
  return fail("unknown codec");
}

}  // namespace engine

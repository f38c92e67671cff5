/*
 * Converts lists of identifier and colour entries to and from stored integers. load_pieces reads
 * the count, then takes each entry from its packed key or, failing that, from load_older_form;
 * save_pieces writes the packed form only. Alpha is not stored: it is dropped on saving and set to
 * 255 on loading.
 */
#include "storage/piece_keys.h"

#include <algorithm>
#include <optional>

#include "engine/core/log.h"
#include "storage/byte_packing.h"
#include "storage/checked_load.h"
#include "storage/stored_values.h"

namespace {

constexpr int kMaxByte = 255;
const int kPackedWhite = l::btoi(0, kMaxByte, kMaxByte, kMaxByte);

// Clamping comes before the narrowing: 300 becomes 255, where a bare cast would give 44.
std::uint8_t to_byte(int v) { return std::uint8_t(std::clamp(v, 0, kMaxByte)); }

std::optional<Config::UinPiece> load_older_form(const std::string& p, const PieceKeys& keys, const std::string& tail) {
  if (!keys.old_uin) return std::nullopt;
  const std::string uin_key = p + keys.old_uin + tail, r_key = p + keys.old_r + tail;
  const std::string g_key = p + keys.old_g + tail, b_key = p + keys.old_b + tail;
  // One stored key of the four is enough; missing ones then read as identifier 0 or a channel of
  // 255.
  if (!l::has_int(uin_key) && !l::has_int(r_key) && !l::has_int(g_key) && !l::has_int(b_key)) return std::nullopt;
  Config::UinPiece piece;
  piece.uin = l::load_int(uin_key, 0);
  if (piece.uin < 0 || piece.uin > kMaxByte) {
    engine::log_line("Stored value " + uin_key + "=" + std::to_string(piece.uin) + " is not a region or pot; entry skipped");
    return std::nullopt;
  }
  piece.color = Colour32{to_byte(l::load_int(r_key, kMaxByte)), to_byte(l::load_int(g_key, kMaxByte)),
                         to_byte(l::load_int(b_key, kMaxByte)), kMaxByte};
  return piece;
}

}  // namespace

std::vector<Config::UinPiece> load_pieces(const std::string& p, int i, const PieceKeys& keys) {
  std::vector<Config::UinPiece> pieces;
  const std::string list = std::to_string(i);
  const int count = stored::load_count(p + keys.count + list, 0);
  for (int j = 0; j < count; ++j) {
    const std::string tail = list + "_" + std::to_string(j);
    const std::string packed_key = p + keys.entry + tail;
    if (l::has_int(packed_key)) {
      // has_int is also true for text that is no number, in which case the default applies and the
      // entry becomes identifier 0 in white.
      const int packed = l::load_int(packed_key, kPackedWhite);
      pieces.push_back(Config::UinPiece{
          l::itob(packed, 1), Colour32{std::uint8_t(l::itob(packed, 2)), std::uint8_t(l::itob(packed, 3)),
                                       std::uint8_t(l::itob(packed, 4)), kMaxByte}});
    } else if (auto older = load_older_form(p, keys, tail)) {
      pieces.push_back(*older);
    }
  }
  return pieces;
}

void save_pieces(const std::string& p, int i, const PieceKeys& keys, const std::vector<Config::UinPiece>& pieces) {
  const std::string list = std::to_string(i);
  // Nothing is deleted here: after a list shrinks, old entries may remain stored, and the count
  // keeps load_pieces from reading them.
  l::save_int(p + keys.count + list, int(pieces.size()));
  for (std::size_t j = 0; j < pieces.size(); ++j) {
    const Config::UinPiece& piece = pieces[j];
    l::save_int(p + keys.entry + list + "_" + std::to_string(j),
                l::btoi(piece.uin, piece.color.r, piece.color.g, piece.color.b));
  }
}

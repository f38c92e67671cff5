// Checks an Ogg Vorbis file before the decoder sees it. The pages: each whole and unchanged (its
// checksum), the last one marked as the end of the stream, so a truncated or damaged file is
// refused instead of playing part of itself or noise. The comment header: every length in it
// within the packet, since the decoder trusts them when it allocates.
#include <array>
#include <cstring>
#include <vector>

#include "engine/audio/audio_decoders.h"

namespace engine {
namespace {

constexpr std::size_t page_header_size = 27;  // up to and including the segment count
constexpr std::size_t header_type_offset = 5;
constexpr std::size_t checksum_offset = 22;
constexpr std::size_t segment_count_offset = 26;
constexpr std::uint8_t end_of_stream_flag = 0x04;
constexpr std::uint32_t checksum_polynomial = 0x04C11DB7;
constexpr std::size_t comment_packet_index = 1;  // after the identification header
constexpr std::uint8_t lacing_continues = 255;   // a segment of 255 bytes: the packet goes on

constexpr std::array<std::uint32_t, 256> make_checksum_table() {
  std::array<std::uint32_t, 256> table{};
  for (std::uint32_t i = 0; i < 256; ++i) {
    std::uint32_t r = i << 24;
    for (int bit = 0; bit < 8; ++bit) r = (r & 0x80000000u) ? (r << 1) ^ checksum_polynomial : r << 1;
    table[i] = r;
  }
  return table;
}
constexpr std::array<std::uint32_t, 256> checksum_table = make_checksum_table();

// The page's checksum is taken with its own checksum field read as zero.
std::uint32_t page_checksum(const std::uint8_t* page, std::size_t size) {
  std::uint32_t crc = 0;
  for (std::size_t i = 0; i < size; ++i) {
    const bool in_field = i >= checksum_offset && i < checksum_offset + 4;
    const std::uint8_t byte = in_field ? 0 : page[i];
    crc = (crc << 8) ^ checksum_table[((crc >> 24) ^ byte) & 0xFF];
  }
  return crc;
}

// A packet's bytes, read one length at a time; any length past its end is a fault.
class PacketReader {
 public:
  explicit PacketReader(const std::vector<std::uint8_t>& bytes) : bytes_(bytes) {}
  bool skip(std::size_t n) {
    if (n > bytes_.size() - pos_) return false;
    pos_ += n;
    return true;
  }
  bool length(std::size_t* out) {
    if (bytes_.size() - pos_ < 4) return false;
    *out = u32_at(bytes_.data() + pos_);
    pos_ += 4;
    return true;
  }
  std::size_t left() const { return bytes_.size() - pos_; }

 private:
  const std::vector<std::uint8_t>& bytes_;
  std::size_t pos_ = 0;
};

// Type byte 3 and "vorbis", the vendor text, the number of comments, each comment.
bool comment_header_fits(const std::vector<std::uint8_t>& packet) {
  constexpr std::size_t header_tag_size = 7;
  PacketReader r(packet);
  std::size_t n = 0;
  if (!r.skip(header_tag_size) || !r.length(&n) || !r.skip(n) || !r.length(&n)) return false;
  if (n > r.left() / 4) return false;
  for (std::size_t count = n; count > 0; --count) {
    if (!r.length(&n) || !r.skip(n)) return false;
  }
  return true;
}

}  // namespace

const char* ogg_stream_problem(const std::uint8_t* data, std::size_t size) {
  std::size_t pos = 0;
  bool ended = false;
  std::size_t packet_index = 0;
  std::vector<std::uint8_t> comment_packet;
  while (pos < size) {
    if (ended) return "data after the end of the stream";
    const std::size_t left = size - pos;
    const std::uint8_t* page = data + pos;
    if (left < page_header_size || std::memcmp(page, "OggS", 4) != 0) return "damaged Ogg page";
    const std::size_t segments = page[segment_count_offset];
    if (left < page_header_size + segments) return "stream cut short";
    std::size_t length = page_header_size + segments;
    for (std::size_t i = 0; i < segments; ++i) length += page[page_header_size + i];
    if (left < length) return "stream cut short";
    if (page_checksum(page, length) != u32_at(page + checksum_offset)) return "damaged Ogg page";
    const std::uint8_t* segment = page + page_header_size + segments;
    for (std::size_t i = 0; i < segments && packet_index <= comment_packet_index; ++i) {
      const std::uint8_t lacing = page[page_header_size + i];
      if (packet_index == comment_packet_index) comment_packet.insert(comment_packet.end(), segment, segment + lacing);
      segment += lacing;
      if (lacing != lacing_continues) ++packet_index;
    }
    ended = (page[header_type_offset] & end_of_stream_flag) != 0;
    pos += length;
  }
  if (!ended) return "stream cut short";
  if (packet_index <= comment_packet_index || !comment_header_fits(comment_packet)) return "damaged comment header";
  return nullptr;
}

}  // namespace engine

/*
 * Turns a file's bytes into a table of named entries and hands out those whose stored bytes pass
 * their check. Parsing goes from header to entry table, then data spans, then the name index, and
 * the first failure refuses the whole bundle. Stored bytes are left unread until find() first
 * meets an entry; intact() then records the verdict in checks_, which later lookups reuse.
 * by_name_ and checks_ both refer to entries by their position in entries_, so that order must not
 * change after parsing.
 */
#include "engine/bundles/bundle.h"

#include <algorithm>

#include "engine/assets/byte_io.h"
#include "engine/bundles/crc32c.h"
#include "engine/bundles/entry_name.h"
#include "engine/bundles/zstd_frame.h"
#include "engine/core/log.h"

namespace engine {
namespace {

std::string quoted(std::string_view name) {
  std::string out;
  out.reserve(name.size() + 2);
  out.append(1, '\'').append(name).append(1, '\'');
  return out;
}

// Where an entry's bytes lie, as stored; checked against the data area once the table is read.
struct StoredSpan {
  // Counted from the start of the file, not from the start of the data area.
  std::uint32_t offset;
  std::uint32_t size;
};

// What the table says of how an entry is stored, checked on its own.
std::optional<std::string> codec_problem(Codec codec, std::uint32_t stored_size, std::uint32_t unpacked_size) {
  // Before version 3 the caller passes the stored size for both, so this test can fail only for
  // tables that have codecs.
  if (codec == Codec::none && stored_size != unpacked_size)
    return "stored raw in " + std::to_string(stored_size) + " bytes but said to unpack to " + std::to_string(unpacked_size);
  // Exactly 256 MiB still passes. Raw entries need no such limit, since their size is bounded by
  // the file itself.
  if (codec != Codec::none && unpacked_size > bundle_format::max_unpacked_size)
    return "unpacks to " + std::to_string(unpacked_size) + " bytes, more than the " +
           std::to_string(bundle_format::max_unpacked_size) + " an entry may";
  return std::nullopt;
}

// Reads the entry table, leaving `r` at its end. Names and kinds are checked here, spans later.
std::optional<std::string> read_table(ByteReader& r, std::uint32_t version, std::uint32_t count,
                                      std::vector<Bundle::Entry>& entries, std::vector<StoredSpan>& spans) {
  // Every record takes at least its fixed fields and a one-byte name: a count that cannot fit is
  // refused before anything is allocated for it.
  if (std::uint64_t(count) * (bundle_format::entry_fixed_size(version) + 1) > r.remaining())
    return "entry table runs past the end";
  // The test above bounds this by the file's size: a version 4 record takes at least 28 + 1 bytes,
  // so 1000 entries need 29000 bytes left.
  entries.reserve(count);
  spans.reserve(count);
  for (std::uint32_t i = 0; i < count; ++i) {
    const std::uint32_t name_size = r.u32();
    // Must come before the resize, or a damaged length could ask for up to 4 GiB. The tighter
    // limit on names is applied below, by entry_name_problem().
    if (name_size > r.remaining()) return "entry table runs past the end";
    Bundle::Entry entry;
    entry.name.resize(name_size);
    r.take(entry.name.data(), name_size);
    const std::uint32_t kind = r.u32();
    // The reads follow the order of the fields in the file. Versions 1 and 2 have no codec field,
    // so their entries count as raw.
    const std::uint32_t codec = bundle_format::has_codecs(version) ? r.u32() : std::uint32_t(Codec::none);
    const std::uint32_t offset = r.u32();
    const std::uint32_t size = r.u32();
    const std::uint32_t unpacked_size = bundle_format::has_codecs(version) ? r.u32() : size;
    if (bundle_format::has_checksums(version)) entry.checksum = r.u32();
    // One test covers the reads above, because a failed ByteReader stays failed. It comes before
    // the values are judged, so a cut-off table is reported as such and not as an unknown kind.
    if (!r.ok()) return "entry table runs past the end";
    // The later messages quote the name, so it is checked first; until it passes, the entry is
    // identified by its index.
    if (auto problem = entry_name_problem(entry.name)) return "entry " + std::to_string(i) + ": " + *problem;
    if (!is_entry_kind(kind)) return "entry " + quoted(entry.name) + ": unknown kind " + std::to_string(kind);
    // Depends on the version: codec 2 is accepted in version 4 and refused in version 3.
    if (!bundle_format::is_codec(version, codec)) return "entry " + quoted(entry.name) + ": unknown codec " + std::to_string(codec);
    if (auto problem = codec_problem(Codec(codec), size, unpacked_size)) return "entry " + quoted(entry.name) + ": " + *problem;
    entry.kind = EntryKind(kind);
    entry.stored.codec = Codec(codec);
    entry.stored.unpacked_size = unpacked_size;
    entries.push_back(std::move(entry));
    // Pushed in step with entries, so spans[i] belongs to entries[i].
    spans.push_back({offset, size});
  }
  return std::nullopt;
}

}  // namespace

std::optional<Bundle> Bundle::parse(std::shared_ptr<const FileBytes> storage, std::string* error) {
  // Null storage becomes an empty span, which the header size test then refuses.
  const std::span<const std::uint8_t> bytes = storage ? storage->bytes() : std::span<const std::uint8_t>();
  auto reject = [&](std::string why) {
    if (error) *error = std::move(why);
    return std::optional<Bundle>();
  };
  if (bytes.size() < bundle_format::header_size)
    return reject("too short for a bundle header (" + std::to_string(bytes.size()) + " bytes)");
  if (bytes.size() > bundle_format::max_total_size) return reject("larger than 4 GiB");

  ByteReader r(bytes.data(), bytes.size());
  if (!r.tag(bundle_format::magic)) return reject("not a bundle (wrong magic)");
  const std::uint32_t version = r.u32();
  if (version < bundle_format::oldest_version || version > bundle_format::version)
    return reject("unsupported version " + std::to_string(version) + " (this reader knows " +
                  std::to_string(bundle_format::oldest_version) + " to " + std::to_string(bundle_format::version) + ")");
  const std::uint32_t count = r.u32();
  const std::uint32_t total_size = r.u32();
  // Once this holds, bytes.size() fits in 32 bits and serves as the end of the data area below.
  if (total_size != bytes.size())
    return reject("header says " + std::to_string(total_size) + " bytes but there are " + std::to_string(bytes.size()) + " (truncated or padded)");
  if (count > bundle_format::max_entries)
    return reject("too many entries (" + std::to_string(count) + ", at most " + std::to_string(bundle_format::max_entries) + ")");

  Bundle bundle;
  std::vector<StoredSpan> spans;
  if (auto problem = read_table(r, version, count, bundle.entries_, spans)) return reject(*problem);

  // Data lies in the data area, after the table; checked without ever adding offset and size.
  const std::size_t data_begin = r.position();
  for (std::size_t i = 0; i < spans.size(); ++i) {
    const auto [offset, size] = spans[i];
    // The second test keeps the subtraction from wrapping. In a file of 1000 bytes, offset 900
    // with size 100 passes and size 101 fails; offset 1000 passes only with size 0.
    if (offset < data_begin || offset > bytes.size() || size > bytes.size() - offset)
      return reject("entry " + quoted(bundle.entries_[i].name) + ": data at " + std::to_string(offset) + ", " + std::to_string(size) +
                    " bytes, lies outside the data area (" + std::to_string(data_begin) + " to " + std::to_string(bytes.size()) + ")");
  }

  bundle.by_name_.resize(count);
  for (std::uint32_t i = 0; i < count; ++i) bundle.by_name_[i] = i;
  const auto& entries = bundle.entries_;
  // find() searches with the same ordering; changing one without the other breaks lookup.
  std::sort(bundle.by_name_.begin(), bundle.by_name_.end(),
            [&](std::uint32_t a, std::uint32_t b) { return entries[a].name < entries[b].name; });
  // Sorting has put equal names side by side, so comparing neighbours finds any duplicate.
  const auto same = std::adjacent_find(bundle.by_name_.begin(), bundle.by_name_.end(),
                                       [&](std::uint32_t a, std::uint32_t b) { return entries[a].name == entries[b].name; });
  if (same != bundle.by_name_.end()) return reject("duplicate entry name " + quoted(entries[*same].name));

  // The entries' spans point into the shared bytes, which the bundle keeps.
  bundle.storage_ = std::move(storage);
  // `bytes` is still valid after the move, which hands over ownership without moving the bytes.
  // The loop above has proved each subspan in range.
  for (std::size_t i = 0; i < spans.size(); ++i) bundle.entries_[i].stored.stored = bytes.subspan(spans[i].offset, spans[i].size);
  // Zeroed, which is Check::unchecked. Atomics cannot be moved, so they sit behind a pointer to
  // keep Bundle movable.
  bundle.checks_ = std::make_unique<std::atomic<Check>[]>(count);
  return bundle;
}

bool Bundle::intact(std::size_t index) const {
  std::atomic<Check>& check = checks_[index];
  // Relaxed is enough: the verdict publishes no other data, and a thread that misses it merely
  // repeats the check.
  const Check known = check.load(std::memory_order_relaxed);
  if (known != Check::unchecked) return known == Check::intact;
  const Entry& e = entries_[index];
  const auto problem = stored_problem(e);
  // Two threads may check an entry at once: both find the same, and only one logs it.
  Check expected = Check::unchecked;
  // The exchange comes first so that a good verdict is stored too; `problem` only decides whether
  // to log.
  if (check.compare_exchange_strong(expected, problem ? Check::damaged : Check::intact) && problem)
    log_line("bundle entry " + quoted(e.name) + " is damaged (" + *problem + "); refused");
  return !problem;
}

std::optional<std::string> Bundle::stored_problem(const Entry& e) {
  const auto& stored = e.stored.stored;
  if (e.checksum && crc32c(stored.data(), stored.size()) != *e.checksum) return "its bytes do not match their checksum";
  // The checksum covers the stored bytes but not the table's unpacked size, so the frame is
  // compared with that even when the checksum matches.
  if (is_zstd(e.stored.codec)) return zstd_frame::problem(stored, e.stored.unpacked_size, e.stored.codec);
  return std::nullopt;
}

std::optional<EntryBytes> unpack_entry(const Bundle::Entry& entry) {
  std::string why;
  auto bytes = EntryBytes::unpack(entry.stored, &why);
  if (!bytes) log_line("bundle entry " + quoted(entry.name) + " cannot be unpacked (" + why + "); left out");
  return bytes;
}

const Bundle::Entry* Bundle::find(std::string_view name) const {
  // Gives the first name not less than the one sought, which may be another: with "a" and "c"
  // stored, "b" lands on "c". Hence the equality test, and intact() last, so that only a matching
  // entry's bytes are read.
  const auto it = std::lower_bound(by_name_.begin(), by_name_.end(), name,
                                   [&](std::uint32_t index, std::string_view n) { return entries_[index].name < n; });
  if (it == by_name_.end() || entries_[*it].name != name || !intact(*it)) return nullptr;
  return &entries_[*it];
}

std::vector<std::string_view> Bundle::names() const {
  std::vector<std::string_view> out;
  out.reserve(entries_.size());
  // The views borrow the entries' strings and must not outlive them. Damaged entries are listed
  // too.
  for (const auto& entry : entries_) out.push_back(entry.name);
  return out;
}

}  // namespace engine

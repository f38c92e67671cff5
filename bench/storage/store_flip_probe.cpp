// A hostile tester's probe of the preferences store: a fully played store has single bytes
// replaced, its checksum corrected so the damage gets past it, and the game loads and saves it.
// Whatever the damage, the store must never be lost: either the game reads it, or it keeps the
// damaged bytes as a copy beside it (".damaged-N", ".old-N", ".newer-N") before starting afresh.
// Prints how each flip ended; exits 1 when any store was lost or a save left an unreadable file.
//
//   build/bench/storage/store_flip_probe [flips]
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <random>
#include <string>

#include "engine/core/device.h"
#include "engine/core/log.h"
#include "engine/prefs/crc32.h"
#include "engine/prefs/store_format.h"
#include "storage/config.h"
#include "storage/stored_values.h"
#include "tests/support/played_config.h"
#include "tests/support/temp_folder.h"
#include "tests/support/text_files.h"

namespace {

constexpr int kDefaultFlips = 3534;
// Every byte of the header and the first entries (the format version among them) is flipped;
// the rest of the flips are spread evenly over the file.
constexpr std::size_t kWholeHead = 64;
constexpr int kRegionsPerPage = 12;
constexpr unsigned kSeed = 22;
constexpr std::size_t kChecksumSize = 4;

std::string played_store() {
  testing_support::TempFolder dir;
  engine::device().data_dir = dir.path();
  l::open_prefs(dir.path());
  Config cfg;
  cfg.load();
  testing_support::play_everything(cfg, kRegionsPerPage, 0);
  if (!cfg.save()) std::exit(2);
  return testing_support::read_text(dir.file(l::kPrefsFileName));
}

std::string resealed(std::string bytes) {
  const std::size_t body = bytes.size() - kChecksumSize;
  const std::uint32_t crc = engine::crc32(reinterpret_cast<const std::uint8_t*>(bytes.data()), body);
  for (std::size_t i = 0; i < kChecksumSize; ++i) bytes[body + i] = char(crc >> (8 * i));
  return bytes;
}

bool decodes(const std::string& bytes) {
  return engine::store_format::decode(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()).ok;
}

// The name of the copy beside the store that holds exactly `bytes`, or "".
std::string copy_holding(const testing_support::TempFolder& dir, const std::string& bytes) {
  for (const auto& entry : std::filesystem::directory_iterator(dir.path())) {
    const std::string name = entry.path().filename().string();
    if (name == l::kPrefsFileName || !entry.is_regular_file()) continue;
    if (testing_support::read_text(entry.path().string()) == bytes) return name.substr(name.rfind('.'));
  }
  return "";
}

// How the game ended with one damaged store.
std::string outcome_of(const std::string& damaged) {
  testing_support::TempFolder dir;
  testing_support::write_text(dir.file(l::kPrefsFileName), damaged);
  engine::device().data_dir = dir.path();
  engine::clear_log();
  l::open_prefs(dir.path());
  const bool opened = !l::prefs().entries().empty();
  Config cfg;
  cfg.load();
  const bool emptied = l::prefs().entries().empty();
  if (!cfg.save()) return "save failed";
  if (!decodes(testing_support::read_text(dir.file(l::kPrefsFileName)))) return "saved an unreadable store";
  if (opened && !emptied) return "read";
  const std::string copy = copy_holding(dir, damaged);
  if (copy.empty()) return "lost";
  return "kept as " + copy.substr(0, copy.rfind('-') + 1) + "N";
}

}  // namespace

int main(int argc, char** argv) {
  const int flips = argc > 1 ? std::atoi(argv[1]) : kDefaultFlips;
  engine::set_log_quiet(true);
  const std::string store = played_store();
  const std::size_t body = store.size() - kChecksumSize;
  std::mt19937 random(kSeed);
  std::map<std::string, int> outcomes;
  for (int flip = 0; flip < flips; ++flip) {
    const std::size_t at = std::size_t(flip) < kWholeHead
                               ? std::size_t(flip)
                               : kWholeHead + (std::size_t(flip) - kWholeHead) * (body - kWholeHead) / std::size_t(flips);
    std::string damaged = store;
    const auto change = std::uniform_int_distribution<int>(1, 255)(random);
    damaged[at] = char(std::uint8_t(damaged[at]) ^ std::uint8_t(change));
    ++outcomes[outcome_of(resealed(damaged))];
  }
  std::printf("%d checksum-corrected byte flips of a store of %zu bytes:\n", flips, store.size());
  for (const auto& [outcome, count] : outcomes) std::printf("  %6d %s\n", count, outcome.c_str());
  const bool sound = outcomes.count("lost") == 0 && outcomes.count("saved an unreadable store") == 0 &&
                     outcomes.count("save failed") == 0;
  std::printf("%s\n", sound ? "no store lost" : "STORES LOST");
  return sound ? 0 : 1;
}

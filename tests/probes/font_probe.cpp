// The damaged-font probe: every single-bit flip of a font's table directory, then random variants
// of the whole font (bytes set, bits flipped, values that sit on an offset check's edge, cuts), each
// loaded, baked and kerned as the game does in a child process of its own. Counts the variants
// refused, accepted, crashed (a signal, or a sanitizer's report) and hung (past the time limit), and
// keeps each crashing or hanging variant in the output folder. Exits 1 when any crashed or hung.
//
//   font_probe FONT OUTPUT_FOLDER [--variants N] [--seed S] [--timeout SECONDS] [--jobs N]
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/render/font.h"
#include "fuzz/seed_file.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

constexpr int default_variants = 300;
constexpr unsigned default_seed = 1;
constexpr unsigned default_timeout_seconds = 10;
constexpr int default_jobs = 4;
constexpr int max_damages_per_variant = 8;
constexpr std::uint32_t edge_values[] = {0, 1, 0x7FFF, 0x8000, 0xFFFF, 0x7FFFFFFF, 0x80000000, 0xFFFFFFFF};
// A child that survives exits with one of these; anything else is a crash.
constexpr int refused_status = 10, accepted_status = 11;
// What the game's pages and menus show: Latin and Cyrillic letters, digits, signs.
constexpr char32_t shown[] = U"AaBbGgJjQqWwYy0123456789ЖжЁёЩщ?!.,- ";

// Loads, bakes and kerns as the game does; the child's exit status says how it went.
[[noreturn]] void try_font(const Bytes& bytes, unsigned timeout) {
  alarm(timeout);
  engine::set_log_quiet(true);
  engine::FontPtr font = engine::Font::load(bytes, "probe");
  if (!font) std::_Exit(refused_status);
  for (char32_t c : shown) {
    font->glyph(c);
    for (char32_t d : shown) font->kerning(c, d);
  }
  std::_Exit(accepted_status);
}

struct Variant {
  std::string name;
  Bytes bytes;
};

class Damager {
 public:
  explicit Damager(unsigned seed) : rng_(seed) {}

  Bytes damage(Bytes b, std::size_t directory_size) {
    const int count = 1 + int(below(max_damages_per_variant));
    for (int i = 0; i < count && !b.empty(); ++i) {
      switch (below(4)) {
        case 0: b[below(b.size())] = std::uint8_t(rng_()); break;
        case 1: b[below(b.size())] ^= std::uint8_t(1u << below(8)); break;
        case 2: {  // big-endian, like the font's own numbers; in the directory half the time
          const std::uint32_t v = edge_values[below(std::size(edge_values))];
          const std::size_t at = below(2) ? below(std::min(directory_size, b.size())) : below(b.size());
          for (std::size_t k = 0; k < 4 && at + k < b.size(); ++k) b[at + k] = std::uint8_t(v >> (24 - 8 * k));
          break;
        }
        default: b.resize(below(b.size())); break;
      }
    }
    return b;
  }

 private:
  std::size_t below(std::size_t n) { return n ? std::size_t(rng_() % n) : 0; }
  std::mt19937 rng_;
};

std::vector<Variant> variants(const Bytes& font, int random_count, unsigned seed) {
  const std::size_t directory = 12 + 16 * std::size_t(font[4] << 8 | font[5]);
  std::vector<Variant> out;
  for (std::size_t bit = 0; bit < 8 * directory && bit / 8 < font.size(); ++bit) {
    Bytes flipped = font;
    flipped[bit / 8] ^= std::uint8_t(1u << bit % 8);
    out.push_back({"flip-" + std::to_string(bit), std::move(flipped)});
  }
  Damager damager(seed);
  for (int i = 0; i < random_count; ++i) out.push_back({"random-" + std::to_string(i), damager.damage(font, directory)});
  return out;
}

struct Tally {
  int refused = 0, accepted = 0, crashed = 0, hung = 0;
};

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: font_probe FONT OUTPUT_FOLDER [--variants N] [--seed S] [--timeout SECONDS] [--jobs N]\n");
    return 2;
  }
  int random_count = default_variants, jobs = default_jobs;
  unsigned seed = default_seed, timeout = default_timeout_seconds;
  for (int i = 3; i + 1 < argc; i += 2) {
    const std::string flag = argv[i];
    const int value = std::atoi(argv[i + 1]);
    if (flag == "--variants") random_count = value;
    else if (flag == "--seed") seed = unsigned(value);
    else if (flag == "--timeout") timeout = unsigned(value);
    else if (flag == "--jobs") jobs = value;
  }
  std::ifstream in(argv[1], std::ios::binary);
  const Bytes font{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  if (font.size() < 12) {
    std::fprintf(stderr, "font_probe: cannot read a font from %s\n", argv[1]);
    return 2;
  }
  const std::string output = argv[2];

  const std::vector<Variant> all = variants(font, random_count, seed);
  std::map<std::string, Tally> tallies;  // by kind: "flip" or "random"
  std::map<pid_t, std::size_t> running;
  auto finish_one = [&] {
    int status = 0;
    const pid_t pid = wait(&status);
    const Variant& v = all[running.at(pid)];
    running.erase(pid);
    Tally& t = tallies[v.name.substr(0, v.name.find('-'))];
    const bool exited = WIFEXITED(status);
    if (exited && WEXITSTATUS(status) == refused_status) return void(++t.refused);
    if (exited && WEXITSTATUS(status) == accepted_status) return void(++t.accepted);
    const bool hung = WIFSIGNALED(status) && WTERMSIG(status) == SIGALRM;
    ++(hung ? t.hung : t.crashed);
    fuzz_support::write_input(output + "/" + (hung ? "hang-" : "crash-") + v.name + ".ttf", v.bytes);
    std::fprintf(stderr, "font_probe: %s %s\n", v.name.c_str(), hung ? "hung" : "crashed");
  };
  for (std::size_t i = 0; i < all.size(); ++i) {
    if (int(running.size()) >= jobs) finish_one();
    const pid_t pid = fork();
    if (pid == 0) try_font(all[i].bytes, timeout);
    running[pid] = i;
  }
  while (!running.empty()) finish_one();

  int bad = 0;
  for (const auto& [kind, t] : tallies) {
    std::printf("%-6s %5d variants: %5d refused, %5d accepted, %d crashed, %d hung\n", kind.c_str(),
                t.refused + t.accepted + t.crashed + t.hung, t.refused, t.accepted, t.crashed, t.hung);
    bad += t.crashed + t.hung;
  }
  return bad ? 1 : 0;
}

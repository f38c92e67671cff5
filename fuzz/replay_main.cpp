// Runs a fuzz target's entry point without libFuzzer, so that every build tests it: first each seed
// input as it is, then a fixed number of mutations of them, drawn from a fixed seed so that every
// run tries the same inputs. Each input is written to NAME_fuzz_replay.last-input in the working
// folder before it runs, so after a crash that file holds the input that caused it.
//
//   NAME_fuzz_replay [-runs=N] [-seed=S] PATH...   PATH: an input file, or a folder of them
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <string_view>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {
namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

constexpr std::string_view runs_flag = "-runs=";
constexpr std::string_view seed_flag = "-seed=";
constexpr int default_runs = 5000;
constexpr unsigned default_seed = 1;
constexpr int max_mutations_per_input = 4;
constexpr std::size_t max_inserted_bytes = 8;
constexpr std::size_t max_input_size = 1 << 16;
// Values that tend to sit on the edge of a size or offset check.
constexpr std::uint32_t edge_values[] = {0, 1, 2, 0x7F, 0x80, 0xFF, 0x7FFFFFFF, 0x80000000, 0xFFFFFFF0, 0xFFFFFFFF};

class Mutator {
 public:
  explicit Mutator(unsigned seed) : rng_(seed) {}

  Bytes mutate(Bytes input) {
    const int count = 1 + int(below(max_mutations_per_input));
    for (int i = 0; i < count; ++i) mutate_once(input);
    if (input.size() > max_input_size) input.resize(max_input_size);
    return input;
  }

 private:
  std::size_t below(std::size_t n) { return n ? std::size_t(rng_() % n) : 0; }
  std::uint8_t byte() { return std::uint8_t(rng_()); }

  // Most mutations keep the size, since formats that record their own size refuse any other
  // size at once and never show their deeper checks.
  void mutate_once(Bytes& b) {
    enum { flip_bit, set_byte, put_edge_value, truncate, insert, erase, copy_chunk };
    static constexpr int weighted_kinds[] = {flip_bit, flip_bit, flip_bit, set_byte, set_byte, set_byte,
                                             put_edge_value, put_edge_value, put_edge_value, put_edge_value,
                                             truncate, insert, erase, copy_chunk};
    const int kind = b.empty() ? int(insert) : weighted_kinds[below(std::size(weighted_kinds))];
    switch (kind) {
      case flip_bit: b[below(b.size())] ^= std::uint8_t(1u << below(8)); break;
      case set_byte: b[below(b.size())] = byte(); break;
      case put_edge_value: {
        // Little-endian, like the game's files; near the start, where the headers are, more often.
        std::uint32_t v = edge_values[below(std::size(edge_values))];
        if (below(2)) v = std::uint32_t(b.size() - below(4));
        const std::size_t at = below(2) ? below(std::min<std::size_t>(b.size(), 64)) : below(b.size());
        for (std::size_t i = 0; i < 4 && at + i < b.size(); ++i) b[at + i] = std::uint8_t(v >> (8 * i));
        break;
      }
      case truncate: b.resize(below(b.size())); break;
      case insert: {
        const std::size_t at = below(b.size() + 1), n = 1 + below(max_inserted_bytes);
        Bytes fresh(n);
        for (auto& c : fresh) c = byte();
        b.insert(b.begin() + std::ptrdiff_t(at), fresh.begin(), fresh.end());
        break;
      }
      case erase: {
        const std::size_t at = below(b.size()), n = 1 + below(b.size() - at);
        b.erase(b.begin() + std::ptrdiff_t(at), b.begin() + std::ptrdiff_t(at + n));
        break;
      }
      case copy_chunk: {
        const std::size_t from = below(b.size()), n = 1 + below(b.size() - from), to = below(b.size() + 1);
        const Bytes chunk(b.begin() + std::ptrdiff_t(from), b.begin() + std::ptrdiff_t(from + n));
        b.insert(b.begin() + std::ptrdiff_t(to), chunk.begin(), chunk.end());
        break;
      }
    }
  }

  std::mt19937 rng_;
};

bool read_file(const fs::path& path, Bytes& out) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return !in.bad();
}

// Runs one input; the target aborts on a broken promise, so to survive is to pass.
void run(const Bytes& input, const fs::path& last_input) {
  std::ofstream(last_input, std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(input.data()), std::streamsize(input.size()));
  LLVMFuzzerTestOneInput(input.data(), input.size());
}

}  // namespace

int main(int argc, char** argv) {
  int runs = default_runs;
  unsigned seed = default_seed;
  std::vector<Bytes> seeds;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg.rfind(runs_flag, 0) == 0) { runs = std::stoi(arg.substr(runs_flag.size())); continue; }
    if (arg.rfind(seed_flag, 0) == 0) { seed = unsigned(std::stoul(arg.substr(seed_flag.size()))); continue; }
    std::vector<fs::path> files;
    if (fs::is_directory(arg))
      for (const auto& item : fs::directory_iterator(arg)) files.push_back(item.path());
    else
      files.push_back(arg);
    std::sort(files.begin(), files.end());  // the folder's order must not change which inputs run
    for (const auto& file : files) {
      Bytes bytes;
      if (!read_file(file, bytes)) {
        std::fprintf(stderr, "cannot read %s\n", file.string().c_str());
        return 1;
      }
      seeds.push_back(std::move(bytes));
    }
  }

  const fs::path last_input = fs::path(argv[0]).filename().string() + ".last-input";
  run(Bytes{}, last_input);
  if (seeds.empty()) seeds.emplace_back();  // then mutations grow inputs from nothing
  for (const auto& input : seeds) run(input, last_input);
  Mutator mutator(seed);
  for (int i = 0; i < runs; ++i) run(mutator.mutate(seeds[std::size_t(i) % seeds.size()]), last_input);
  fs::remove(last_input);
  std::printf("%zu seeds and %d mutations ran\n", seeds.size(), runs);
  return 0;
}

// dots-art: draws every image of assets/art/images.txt and writes it as a game texture.
//   dots-art --art DIR --out GEN_DIR [--only RESOURCE-PATH]
// Writes GEN_DIR/<bundle>/<resource path>.tex. A sprite without a source is reported and left
// transparent; a source that cannot be drawn makes the run fail (exit 1); bad arguments exit 2.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/render/mip_levels.h"
#include "tools/art/art_manifest.h"
#include "tools/art/render_image.h"

namespace {

// An empty `only` means every image.
struct Options {
  std::string art_dir, out_dir, only;
};

bool parse(int argc, char** argv, Options& o) {
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string key = argv[i];
    if (key == "--art") o.art_dir = argv[i + 1];
    else if (key == "--out") o.out_dir = argv[i + 1];
    else if (key == "--only") o.only = argv[i + 1];
    else return false;
  }
  // The program name plus whole pairs makes argc odd. "--art DIR --out" gives 4, so an option left
  // without its value is refused here, after the loop has passed it by.
  return argc % 2 == 1 && !o.art_dir.empty() && !o.out_dir.empty();
}

// Writes beside the target and renames at the end, so a run stopped midway does not leave half a
// texture under the final name.
bool write_file(const std::filesystem::path& file, const std::vector<std::uint8_t>& bytes) {
  std::filesystem::create_directories(file.parent_path());
  const std::filesystem::path temporary = file.string() + ".part";
  {
    // The inner block ends the stream's life, and so flushes and closes the file, before the
    // rename.
    std::ofstream out(temporary, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    if (!out) return false;
  }
  std::filesystem::rename(temporary, file);
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  if (!parse(argc, argv, options)) {
    std::fprintf(stderr, "usage: dots-art --art DIR --out GEN_DIR [--only RESOURCE-PATH]\n");
    return 2;
  }
  std::string error;
  auto manifest = read_manifest(options.art_dir + "/images.txt", &error);
  if (!manifest) {
    std::fprintf(stderr, "dots-art: %s\n", error.c_str());
    return 2;
  }
  std::vector<ArtImage> images;
  // Compares the resource path alone, so images with the same path in different bundles are all
  // drawn.
  for (const ArtImage& image : *manifest)
    if (options.only.empty() || image.path == options.only) images.push_back(image);

  const auto start = std::chrono::steady_clock::now();
  std::atomic<std::size_t> next{0};
  std::atomic<bool> failed{false};
  std::mutex log;
  auto work = [&] {
    // next++ is atomic, so each index goes to exactly one worker, and a worker that finishes early
    // simply takes the next image. Each worker stops at the first index past the end.
    for (std::size_t i; (i = next++) < images.size();) {
      const ArtImage& image = images[i];
      RenderedImage result = render_image(image, options.art_dir);
      const std::filesystem::path file = options.out_dir + "/" + image.bundle + "/" + image.path + ".tex";
      // Only the texture is moved out; the message lists are still read below. The file is written
      // even if some sources had problems, though the run then fails.
      const bool written = write_file(file, engine::encode_texture(engine::mip_chain(std::move(result.texture))));
      // Taken after the drawing and writing, so that these run in parallel and only the messages
      // wait. It also keeps the messages of one image together.
      std::lock_guard<std::mutex> lock(log);
      for (const std::string& m : result.missing) std::fprintf(stderr, "dots-art: no source %s\n", m.c_str());
      for (const std::string& p : result.problems) std::fprintf(stderr, "dots-art: %s\n", p.c_str());
      if (!written) std::fprintf(stderr, "dots-art: cannot write %s\n", file.c_str());
      if (!written || !result.problems.empty()) failed = true;
    }
  };
  // At least one worker starts even if the list is empty or hardware_concurrency() gives 0 for
  // unknown. With 8 cores and 3 images there are 3 workers.
  const unsigned workers = std::max(1u, std::min(std::thread::hardware_concurrency(), unsigned(images.size())));
  std::vector<std::thread> threads;
  for (unsigned t = 0; t < workers; ++t) threads.emplace_back(work);
  // The workers use this function's locals by reference, so they must all end before it returns,
  // and `failed` is final only after this.
  for (std::thread& t : threads) t.join();

  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::printf("dots-art: %zu images in %.2f s\n", images.size(), seconds);
  return failed ? 1 : 0;
}

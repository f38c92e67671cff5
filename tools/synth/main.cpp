// dots-synth: renders a sound recipe (docs/sound-recipes.md) to the game's Ogg Vorbis file, or to a
// float WAV file for listening and inspection.
//
//   dots-synth [--report] RECIPE OUTPUT...      each OUTPUT ends in .ogg or .wav
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "tools/synth/encoders.h"
#include "tools/synth/loudness.h"
#include "tools/synth/recipe_parser.h"
#include "tools/synth/sound.h"

namespace {

constexpr const char* usage = "usage: dots-synth [--report] RECIPE OUTPUT...   (each OUTPUT ends in .ogg or .wav)";

// Writes beside the target first, so a failed run never leaves half a file under the real name.
bool write_file(const std::string& path, const std::vector<std::uint8_t>& bytes) {
  const std::string partial = path + ".part";
  {
    // The inner scope closes the file before the rename.
    std::ofstream out(partial, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    if (!out) return false;
  }
  std::error_code error;
  std::filesystem::rename(partial, path, error);
  if (error) std::filesystem::remove(partial, error);
  return !error;
}

// Measures the samples as rendered, before any encoding; they are widened because the loudness
// functions take doubles.
void report(const std::string& name, const synth::Sound& sound, std::size_t ogg_bytes) {
  std::vector<double> samples(sound.samples.begin(), sound.samples.end());
  std::printf("%s: %.2f s, loudness %.1f dBFS, peak %.1f dBFS", name.c_str(),
              double(samples.size()) / synth::sample_rate, synth::to_db(synth::loudness(samples)),
              synth::to_db(synth::peak(samples)));
  // Zero means that no Ogg output was requested.
  if (ogg_bytes > 0) std::printf(", %zu bytes of Ogg", ogg_bytes);
  std::printf("\n");
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  // The option counts only as the first argument; anywhere else it is taken for a file name.
  const bool wants_report = !args.empty() && args[0] == "--report";
  if (wants_report) args.erase(args.begin());
  // A recipe and at least one output are needed. Wrong usage exits with 2, later failures with 1.
  if (args.size() < 2) {
    std::cerr << usage << "\n";
    return 2;
  }
  // Checks all the output names before any work, so a bad one stops the run with nothing rendered
  // or written. The comparison is case-sensitive: ".OGG" is refused.
  for (std::size_t i = 1; i < args.size(); ++i) {
    const std::string extension = std::filesystem::path(args[i]).extension().string();
    if (extension != ".ogg" && extension != ".wav") {
      std::cerr << "dots-synth: " << args[i] << ": the output must end in .ogg or .wav\n" << usage << "\n";
      return 2;
    }
  }
  const synth::ParseResult parsed = synth::load_recipe(args[0]);
  if (!parsed.recipe) {
    std::cerr << "dots-synth: " << parsed.error << "\n";
    return 1;
  }
  // Also catches the exception that encode_ogg throws when the encoder refuses the quality.
  try {
    // Rendered once; each output below encodes the same samples.
    const synth::Sound sound = synth::synthesize(*parsed.recipe);
    if (!sound.warning.empty()) std::cerr << "dots-synth: " << args[0] << ": " << sound.warning << "\n";
    std::size_t ogg_bytes = 0;
    for (std::size_t i = 1; i < args.size(); ++i) {
      const bool ogg = std::filesystem::path(args[i]).extension() == ".ogg";
      // The sound's level decides the Vorbis quality; WAV has no such setting.
      const std::vector<std::uint8_t> bytes =
          ogg ? synth::encode_ogg(sound.samples, synth::level_target(sound.level).vorbis_quality) : synth::encode_wav(sound.samples);
      // With several Ogg outputs the report shows the size of the last one.
      if (ogg) ogg_bytes = bytes.size();
      // The first failed write ends the run, and outputs already written stay in place.
      if (!write_file(args[i], bytes)) {
        std::cerr << "dots-synth: cannot write " << args[i] << "\n";
        return 1;
      }
    }
    // Reached only after every output has been written.
    if (wants_report) report(parsed.recipe->name, sound, ogg_bytes);
  } catch (const std::exception& e) {
    std::cerr << "dots-synth: " << args[0] << ": " << e.what() << "\n";
    return 1;
  }
  return 0;
}

/*
 * Writes one message and a newline to stderr; percent signs in it print literally.
 */
#include "engine/audio/audio_log.h"

#include <cstdio>

namespace engine {

void audio_log(const std::string& line) {
  std::fprintf(stderr, "%s\n", line.c_str());
}

}  // namespace engine

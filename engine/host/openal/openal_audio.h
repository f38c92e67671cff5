#pragma once
// Sound through OpenAL (OpenAL Soft on the desktop, the browser's Web Audio under emscripten).
// Only core AL 1.1 and ALC calls are used.
#include <memory>

#include "engine/audio/audio_backend.h"

namespace engine {

// Opens the default sound device. Without one, logs a line and gives the silent back end: the
// game runs the same, unheard.
std::unique_ptr<AudioBackend> open_openal_audio();

}  // namespace engine

#pragma once
// Where the audio layer writes its messages: one plain line each (a damaged sound file, no sound
// device, a sound played by the silent back end).
#include <string>

namespace engine {

void audio_log(const std::string& line);

}  // namespace engine

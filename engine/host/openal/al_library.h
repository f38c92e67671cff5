#pragma once
// The OpenAL functions the sound back end calls. On the desktop the library is loaded when the
// sound device is opened (beside the frames) instead of with the program, so that the game's
// start-up does not load and bind it and its own libraries; the browser links emscripten's.
#include <AL/al.h>
#include <AL/alc.h>

#include <string>

namespace engine {

#define DOTS_AL_FUNCTIONS(X)                                                                               \
  X(alBufferData) X(alDeleteBuffers) X(alDeleteSources) X(alDistanceModel) X(alGenBuffers) X(alGenSources) \
  X(alGetError) X(alGetSourcei) X(alListener3f) X(alSource3f) X(alSourcePause) X(alSourcePlay)             \
  X(alSourceQueueBuffers) X(alSourceStop) X(alSourceUnqueueBuffers) X(alSourcef) X(alSourcei)              \
  X(alcCloseDevice) X(alcCreateContext) X(alcDestroyContext) X(alcMakeContextCurrent) X(alcOpenDevice)

struct AlLibrary {
#define DOTS_AL_POINTER(name) decltype(&::name) name = nullptr;
  DOTS_AL_FUNCTIONS(DOTS_AL_POINTER)
#undef DOTS_AL_POINTER
};

// The library by the name Debian installs it under.
inline constexpr const char* openal_library = "libopenal.so.1";

// The functions, loaded the first time and kept for the run; null, with `error` saying what is
// missing, when the library (of this name) cannot be loaded or lacks one of them.
const AlLibrary* load_al(std::string& error, const char* name = openal_library);
// The functions once load_al() has given them (the back end exists only then).
const AlLibrary& al();

}  // namespace engine

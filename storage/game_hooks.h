#pragma once
// What the stored settings need from the rest of the game, which lives above this folder. The
// program fills these in at start; until then they answer as a device without music, without a
// page on screen and with a clock standing at 0 would.
#include <functional>

// The music player's audio source, as far as the music level needs it.
struct MusicOutput {
  virtual ~MusicOutput() = default;
  virtual bool playing() const = 0;
  virtual void pause() = 0;
  virtual void play() = 0;
  virtual void set_volume(float volume) = 0;
};

struct StorageHooks {
  std::function<MusicOutput*()> music;  // the audio source of the scene object "music", or nullptr
  std::function<bool()> is_tv;          // l::isTV(): the device is a television
  std::function<void()> use_tv_input;   // on a television: controller input, console device kind
  std::function<float()> time;          // the shared clock (glg.time)
  std::function<int()> last_dot;        // lib.last_dot(): the page's last dot at this difficulty, -1 with no page
};

StorageHooks& storage_hooks();

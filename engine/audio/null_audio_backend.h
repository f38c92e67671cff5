#pragma once
// The silent sound output: what the headless host and the tests run on, and what the program
// falls back to without a sound device. It plays nothing but keeps track of what it was asked:
// the one-shots in order (the latest ones), and every voice's state, advanced by the frame time
// so a clip that does not loop stops playing after its length, as a heard one would.
#include <deque>
#include <map>

#include "engine/audio/audio_backend.h"

namespace engine {

struct PlayedSound {
  std::string clip;  // the clip's name
  float volume = 0;  // as asked
  float gain = 0;    // as it would be heard
  Vec3 position;
};

class NullAudioBackend final : public AudioBackend {
 public:
  enum class Log { quiet, each_sound };  // each_sound: a log line per one-shot and voice change
  static constexpr std::size_t remembered_sounds = 1024;

  explicit NullAudioBackend(Log log = Log::quiet) : log_(log) {}

  void play_once(const OneShot& sound) override;
  void set_voice(VoiceId voice, const VoiceSettings& settings) override;
  void play_voice(VoiceId voice) override;
  void pause_voice(VoiceId voice) override;
  void stop_voice(VoiceId voice) override;
  bool voice_playing(VoiceId voice) const override;
  void release_voice(VoiceId voice) override;
  void set_listener(Vec3 position) override { listener_ = position; }
  void update(float seconds) override;

  // The latest one-shots, oldest first (at most remembered_sounds).
  const std::deque<PlayedSound>& played() const { return played_; }
  void forget_played() { played_.clear(); }
  // The settings a voice was last given, or nothing for an unknown voice.
  std::optional<VoiceSettings> voice_settings(VoiceId voice) const;
  // Seconds into its clip a voice is.
  double voice_time(VoiceId voice) const;
  std::size_t voice_count() const { return voices_.size(); }
  Vec3 listener() const { return listener_; }

 private:
  enum class State { stopped, playing, paused };
  struct Voice {
    VoiceSettings settings;
    State state = State::stopped;
    double time = 0;
  };

  void log_voice(const char* what, const Voice& voice) const;

  Log log_;
  std::deque<PlayedSound> played_;
  std::map<VoiceId, Voice> voices_;
  Vec3 listener_;
};

}  // namespace engine

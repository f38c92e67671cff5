/*
 * Simulates playback without sound: voices sit in a map by id and are stopped, playing or paused,
 * while update advances the clock of the playing ones. Only set_voice creates an entry and only
 * release_voice erases one; the other voice calls leave an unknown id alone. One-shots bypass the
 * voices and go into a bounded queue.
 */
#include "engine/audio/null_audio_backend.h"

#include <cmath>
#include <cstdio>

#include "engine/core/log.h"

namespace engine {
namespace {

std::string number(float v) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", double(v));
  return text;
}

std::string clip_name(const AudioClipPtr& clip) { return clip ? clip->name : "(no clip)"; }

}  // namespace

void NullAudioBackend::play_once(const OneShot& sound) {
  // The oldest goes before the new one is added, so the queue never exceeds its limit.
  if (played_.size() == remembered_sounds) played_.pop_front();
  played_.push_back({clip_name(sound.clip), sound.volume, sound.gain, sound.position});
  if (log_ == Log::each_sound) log_line("Sound " + clip_name(sound.clip) + " volume " + number(sound.volume));
}

void NullAudioBackend::set_voice(VoiceId id, const VoiceSettings& settings) {
  Voice& voice = voices_[id];
  // Compared before the old settings are overwritten. Position is left out, so a source that only
  // moves logs nothing.
  const bool changed = voice.settings.clip != settings.clip || voice.settings.gain != settings.gain ||
                       voice.settings.loop != settings.loop;
  // A different clip also resets state and time; a new gain, loop or position leaves playback
  // where it is.
  if (voice.settings.clip != settings.clip) voice = Voice{};
  voice.settings = settings;
  if (changed) log_voice("set", voice);
}

void NullAudioBackend::play_voice(VoiceId id) {
  auto it = voices_.find(id);
  if (it == voices_.end()) return;
  Voice& voice = it->second;
  // Only a paused voice keeps its time and so resumes; a stopped or playing one starts at 0.
  if (voice.state != State::paused) voice.time = 0;
  voice.state = voice.settings.clip ? State::playing : State::stopped;
  log_voice("play", voice);
}

void NullAudioBackend::pause_voice(VoiceId id) {
  auto it = voices_.find(id);
  if (it == voices_.end() || it->second.state != State::playing) return;
  it->second.state = State::paused;
  log_voice("pause", it->second);
}

void NullAudioBackend::stop_voice(VoiceId id) {
  auto it = voices_.find(id);
  if (it == voices_.end()) return;
  const bool was_sounding = it->second.state != State::stopped;
  it->second.state = State::stopped;
  it->second.time = 0;
  if (was_sounding) log_voice("stop", it->second);
}

bool NullAudioBackend::voice_playing(VoiceId id) const {
  auto it = voices_.find(id);
  return it != voices_.end() && it->second.state == State::playing;
}

void NullAudioBackend::release_voice(VoiceId id) { voices_.erase(id); }

void NullAudioBackend::update(float seconds) {
  for (auto& [id, voice] : voices_) {
    if (voice.state != State::playing) continue;
    // The clip is never null here: play_voice does not enter the playing state without one, and
    // set_voice stops the voice when the clip changes.
    const double length = voice.settings.clip->seconds();
    voice.time += seconds;
    if (voice.time < length) continue;
    // A looping 2 s clip at 1.9 s, given a 0.5 s frame, reaches 2.4 and wraps to 0.4; fmod also
    // copes with a frame spanning several loops. A clip of zero length stops even when looping,
    // since fmod by zero gives NaN.
    if (voice.settings.loop && length > 0) {
      voice.time = std::fmod(voice.time, length);
    } else {
      voice.state = State::stopped;
      voice.time = 0;
    }
  }
}

std::optional<VoiceSettings> NullAudioBackend::voice_settings(VoiceId id) const {
  auto it = voices_.find(id);
  if (it == voices_.end()) return std::nullopt;
  return it->second.settings;
}

double NullAudioBackend::voice_time(VoiceId id) const {
  auto it = voices_.find(id);
  return it == voices_.end() ? 0 : it->second.time;
}

void NullAudioBackend::log_voice(const char* what, const Voice& voice) const {
  if (log_ != Log::each_sound) return;
  log_line(std::string("Audio source ") + what + " " + clip_name(voice.settings.clip) + " volume " +
            number(voice.settings.gain) + (voice.settings.loop ? " loop" : ""));
}

}  // namespace engine

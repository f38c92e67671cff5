#include "engine/host/openal/openal_audio.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/null_audio_backend.h"
#include "engine/core/log.h"
#include "engine/host/openal/al_clip_buffers.h"
#include "engine/host/openal/al_library.h"
#include "engine/host/openal/al_stream_feed.h"

namespace engine {
namespace {

// One-shots overlap this many at most; a further one cuts one of them short, each in turn.
constexpr std::size_t one_shot_sources = 8;

// The game's z points away from the camera, AL's towards the listener's back: flip it, and the
// listener's default orientation (looking down AL's -z, up +y) is the game camera's.
void set_al_position(ALuint source, Vec3 p) { al().alSource3f(source, AL_POSITION, p.x, p.y, -p.z); }

bool source_busy(ALuint source) {
  ALint state = AL_STOPPED;
  al().alGetSourcei(source, AL_SOURCE_STATE, &state);
  return state == AL_PLAYING || state == AL_PAUSED;
}

class OpenAlBackend final : public AudioBackend {
 public:
  OpenAlBackend(ALCdevice* device, ALCcontext* context);
  ~OpenAlBackend() override;

  void play_once(const OneShot& sound) override;
  void set_voice(VoiceId voice, const VoiceSettings& settings) override;
  void play_voice(VoiceId voice) override;
  void pause_voice(VoiceId voice) override;
  void stop_voice(VoiceId voice) override;
  bool voice_playing(VoiceId voice) const override;
  void release_voice(VoiceId voice) override;
  // Told every frame; the browser's OpenAL then recomputes every source's place, so only a move
  // is passed on.
  void set_listener(Vec3 position) override {
    if (listener_ && *listener_ == position) return;
    listener_ = position;
    al().alListener3f(AL_POSITION, position.x, position.y, -position.z);
  }
  void update(float seconds) override;

 private:
  std::optional<Vec3> listener_;  // where the listener was put last
  // An AL source and the clip it holds (so the clip's buffer outlives its use); a streamed clip
  // (only voices play them) is fed to the source by its own queue of buffers instead.
  struct Playing {
    ALuint source = 0;
    AudioClipPtr clip;
    std::unique_ptr<AlStreamFeed> feed;
  };

  void attach(Playing& playing, AudioClipPtr clip);
  const Playing* voice_of(VoiceId voice) const;
  void detach(Playing& playing);
  void delete_source(Playing& playing);
  ALuint new_source();
  Playing* free_one_shot();
  ALuint source_of(VoiceId voice) const;

  ALCdevice* device_;
  ALCcontext* context_;
  AlClipBuffers buffers_;
  std::vector<Playing> one_shots_;
  std::size_t oldest_one_shot_ = 0;
  std::map<VoiceId, Playing> voices_;
  bool reported_no_source_ = false;
};

OpenAlBackend::OpenAlBackend(ALCdevice* device, ALCcontext* context) : device_(device), context_(context) {
  al().alDistanceModel(AL_INVERSE_DISTANCE_CLAMPED);  // full loudness within a unit of the listener
  for (std::size_t i = 0; i < one_shot_sources; ++i) {
    if (const ALuint source = new_source()) one_shots_.push_back({source, nullptr, nullptr});
  }
}

OpenAlBackend::~OpenAlBackend() {
  for (auto& [id, voice] : voices_) delete_source(voice);
  for (Playing& one_shot : one_shots_) delete_source(one_shot);
  buffers_.release_all();
  al().alGetError();  // must be read while the context is current; afterwards AL reports a bad operation
  al().alcMakeContextCurrent(nullptr);
  al().alcDestroyContext(context_);
  al().alcCloseDevice(device_);
}

ALuint OpenAlBackend::new_source() {
  al().alGetError();
  ALuint source = 0;
  al().alGenSources(1, &source);
  if (al().alGetError() == AL_NO_ERROR) return source;
  if (!reported_no_source_) log_line("OpenAL has no more sources: some sounds stay silent");
  reported_no_source_ = true;
  return 0;
}

void OpenAlBackend::attach(Playing& playing, AudioClipPtr clip) {
  detach(playing);
  if (!clip) return;
  if (clip->streamed())
    playing.feed = std::make_unique<AlStreamFeed>(clip);
  else
    al().alSourcei(playing.source, AL_BUFFER, ALint(buffers_.buffer_for(clip)));
  playing.clip = std::move(clip);
}

void OpenAlBackend::detach(Playing& playing) {
  if (!playing.clip) return;
  al().alSourceStop(playing.source);
  al().alSourcei(playing.source, AL_BUFFER, 0);
  playing.feed.reset();
  playing.clip.reset();
}

void OpenAlBackend::delete_source(Playing& playing) {
  detach(playing);
  if (playing.source != 0) al().alDeleteSources(1, &playing.source);
  playing.source = 0;
}

OpenAlBackend::Playing* OpenAlBackend::free_one_shot() {
  if (one_shots_.empty()) return nullptr;
  for (Playing& one_shot : one_shots_) {
    if (!source_busy(one_shot.source)) return &one_shot;
  }
  Playing* oldest = &one_shots_[oldest_one_shot_];
  oldest_one_shot_ = (oldest_one_shot_ + 1) % one_shots_.size();
  return oldest;
}

void OpenAlBackend::play_once(const OneShot& sound) {
  // A streamed clip needs a voice to feed it: none is played as a one-shot.
  Playing* one_shot = sound.clip && !sound.clip->streamed() ? free_one_shot() : nullptr;
  if (!one_shot) return;
  attach(*one_shot, sound.clip);
  al().alSourcei(one_shot->source, AL_SOURCE_RELATIVE, AL_FALSE);
  al().alSourcei(one_shot->source, AL_LOOPING, AL_FALSE);
  al().alSourcef(one_shot->source, AL_GAIN, sound.gain);
  set_al_position(one_shot->source, sound.position);
  al().alSourcePlay(one_shot->source);
}

void OpenAlBackend::set_voice(VoiceId id, const VoiceSettings& settings) {
  auto it = voices_.find(id);
  if (it == voices_.end()) it = voices_.emplace(id, Playing{new_source(), nullptr, nullptr}).first;
  Playing& voice = it->second;
  if (voice.source == 0) return;
  if (voice.clip != settings.clip) attach(voice, settings.clip);
  al().alSourcef(voice.source, AL_GAIN, settings.gain);
  if (voice.feed) voice.feed->set_loop(settings.loop);
  al().alSourcei(voice.source, AL_LOOPING, settings.loop && !voice.feed ? AL_TRUE : AL_FALSE);
  // Without a position the voice sits on the listener, wherever that goes.
  al().alSourcei(voice.source, AL_SOURCE_RELATIVE, settings.position ? AL_FALSE : AL_TRUE);
  set_al_position(voice.source, settings.position.value_or(Vec3{}));
}

const OpenAlBackend::Playing* OpenAlBackend::voice_of(VoiceId id) const {
  auto it = voices_.find(id);
  return it == voices_.end() || !it->second.clip || it->second.source == 0 ? nullptr : &it->second;
}

ALuint OpenAlBackend::source_of(VoiceId id) const {
  const Playing* voice = voice_of(id);
  return voice ? voice->source : 0;
}

void OpenAlBackend::play_voice(VoiceId id) {
  const Playing* voice = voice_of(id);
  if (!voice) return;
  if (!voice->feed)
    al().alSourcePlay(voice->source);
  else if (voice->feed->paused())
    voice->feed->resume(voice->source);
  else
    voice->feed->start(voice->source);
}

void OpenAlBackend::pause_voice(VoiceId id) {
  const Playing* voice = voice_of(id);
  if (voice && voice->feed)
    voice->feed->pause(voice->source);
  else if (voice && source_busy(voice->source))
    al().alSourcePause(voice->source);
}

void OpenAlBackend::stop_voice(VoiceId id) {
  const Playing* voice = voice_of(id);
  if (voice && voice->feed)
    voice->feed->stop(voice->source);
  else if (voice)
    al().alSourceStop(voice->source);
}

bool OpenAlBackend::voice_playing(VoiceId id) const {
  if (const Playing* voice = voice_of(id); voice && voice->feed) return voice->feed->playing();
  const ALuint source = source_of(id);
  ALint state = AL_STOPPED;
  if (source) al().alGetSourcei(source, AL_SOURCE_STATE, &state);
  return state == AL_PLAYING;
}

void OpenAlBackend::release_voice(VoiceId id) {
  auto it = voices_.find(id);
  if (it == voices_.end()) return;
  delete_source(it->second);
  voices_.erase(it);
}

void OpenAlBackend::update(float) {
  for (Playing& one_shot : one_shots_) {
    if (one_shot.clip && !source_busy(one_shot.source)) detach(one_shot);
  }
  for (auto& [id, voice] : voices_) {
    if (voice.feed) voice.feed->pump(voice.source);
  }
  buffers_.release_unused();
}

}  // namespace

std::unique_ptr<AudioBackend> open_openal_audio() {
  std::string why;
  if (!load_al(why)) {
    log_line("OpenAL could not be loaded (" + why + "): the game plays silently");
    return std::make_unique<NullAudioBackend>();
  }
  ALCdevice* device = al().alcOpenDevice(nullptr);
  ALCcontext* context = device ? al().alcCreateContext(device, nullptr) : nullptr;
  if (context && al().alcMakeContextCurrent(context)) return std::make_unique<OpenAlBackend>(device, context);
  log_line("No sound device could be opened: the game plays silently");
  if (context) al().alcDestroyContext(context);
  if (device) al().alcCloseDevice(device);
  return std::make_unique<NullAudioBackend>();
}

}  // namespace engine

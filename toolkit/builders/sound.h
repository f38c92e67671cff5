#pragma once
// Sound effects at the player's sound level.
#include "engine/audio/audio_clip.h"

class ShareConfig;

namespace l {

// Plays a clip once at the fixed point in front of the camera, at the sound level's factor times
// `volume`; nothing when sound is off or there is no clip.
void play(const engine::AudioClipPtr& snd, float volume = 1.0f);
// The device preferences whose sound level play() follows (the application's configuration).
void set_sound_levels(const ShareConfig* prefs);

}  // namespace l

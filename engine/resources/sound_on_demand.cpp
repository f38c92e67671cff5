/*
 * Asks the shared resources for the stored path on every call and keeps no clip itself.
 */
#include "engine/resources/sound_on_demand.h"

#include "engine/resources/resources.h"

namespace engine {

AudioClipPtr SoundOnDemand::clip() const { return path_.empty() ? nullptr : resources().sound(path_); }

}  // namespace engine

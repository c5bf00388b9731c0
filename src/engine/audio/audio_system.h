// The audio device as a service of a world: made on first use (or installed
// with chosen options), updated once a frame on unscaled time after the
// cameras have moved, with the active AudioListener's pose. Its mixer is
// configured from content/audio/mixer.json when that file exists.
#pragma once

#include "engine/audio/audio_device.h"

namespace engine {

class World;

// The world's device, made with default options if it has none yet.
AudioDevice& AudioOf(World& world);
AudioDevice& Audio();  // of the current world
// Makes (or replaces) the world's device.
AudioDevice& InstallAudio(World& world, const AudioDevice::Options& options);

}  // namespace engine

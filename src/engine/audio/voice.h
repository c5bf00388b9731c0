// What a caller holds of a playing sound, and what it asks for when it starts
// one. A handle is a slot plus a generation: once the voice ends (or is
// stolen) its slot moves on to a new generation and the old handle reads as
// empty, so it can be kept, compared and used safely forever.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/audio/mixer.h"
#include "engine/base/math.h"

namespace engine {

class AudioClip;

struct VoiceHandle {
    uint32_t slot = 0;
    uint32_t generation = 0;  // 0 never names a live voice

    bool IsNull() const { return generation == 0; }
    bool operator==(const VoiceHandle&) const = default;
};

struct VoiceParams {
    MixerGroup group = Mixer::Master();
    float volume = 1;  // linear, 0..1
    float pitch = 1;   // playback speed; also scales how fast the voice ends
    bool loop = false;
    bool muted = false;  // silent, yet playing and advancing
    // A 3D voice is placed in the world and fades linearly from full volume
    // at minDistance to nothing at maxDistance; a 2D voice is heard as is.
    bool spatial = false;
    Vec3 position{0, 0, 0};
    float minDistance = 1;
    float maxDistance = 500;
    // When every voice is busy, a new one takes the place of the oldest voice
    // of the lowest priority, provided that priority is not above its own.
    int priority = 0;
    float startTime = 0;  // seconds into the clip
};

}  // namespace engine

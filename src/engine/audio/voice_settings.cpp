/*
 * Changes the settings of a playing voice. Most setters hand a small change to Edit, which finds
 * the voice, alters its params and then calls ApplyMix for its slot; SetLoop speaks to m_Output
 * itself. When Find gives null, nothing happens.
 */
#include "engine/audio/audio_device.h"
#include "engine/audio/voice_output.h"

namespace engine {

// The setters that change how a live voice sounds; each takes effect at once.

template <typename Change>
void AudioDevice::Edit(VoiceHandle handle, Change change) {
    if (Voice* voice = Find(handle)) {
        change(voice->params);
        ApplyMix(handle.slot);
    }
}

void AudioDevice::SetVolume(VoiceHandle voice, float volume) {
    Edit(voice, [&](VoiceParams& params) { params.volume = ClampVolume(volume); });
}
void AudioDevice::SetPitch(VoiceHandle voice, float pitch) {
    Edit(voice, [&](VoiceParams& params) { params.pitch = ClampPitch(pitch); });
}
void AudioDevice::SetMuted(VoiceHandle voice, bool muted) {
    Edit(voice, [&](VoiceParams& params) { params.muted = muted; });
}
void AudioDevice::SetGroup(VoiceHandle voice, MixerGroup group) {
    Edit(voice, [&](VoiceParams& params) { params.group = group; });
}
void AudioDevice::SetSpatial(VoiceHandle voice, bool spatial) {
    Edit(voice, [&](VoiceParams& params) { params.spatial = spatial; });
}
void AudioDevice::SetPosition(VoiceHandle voice, const Vec3& position) {
    Edit(voice, [&](VoiceParams& params) { params.position = position; });
}
void AudioDevice::SetDistances(VoiceHandle voice, float minDistance, float maxDistance) {
    // Both distances change in one Edit, so ApplyMix never runs with a new minimum beside an old
    // maximum.
    Edit(voice, [&](VoiceParams& params) {
        params.minDistance = minDistance;
        params.maxDistance = maxDistance;
    });
}

void AudioDevice::SetLoop(VoiceHandle handle, bool loop) {
    if (Voice* voice = Find(handle)) {
        voice->params.loop = loop;
        // The loop flag is not part of SetMix, so the output has to be told separately.
        m_Output->SetLoop(handle.slot, loop);
    }
}

}  // namespace engine

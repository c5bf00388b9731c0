#include "engine/audio/audio_device.h"
#include "engine/audio/voice_output.h"

namespace engine {

// The setters that change how a live voice sounds: each takes effect at once.

void AudioDevice::SetVolume(VoiceHandle handle, float volume) {
    if (Voice* voice = Find(handle)) {
        voice->params.volume = ClampVolume(volume);
        ApplyMix(handle.slot);
    }
}

void AudioDevice::SetPitch(VoiceHandle handle, float pitch) {
    if (Voice* voice = Find(handle)) {
        voice->params.pitch = ClampPitch(pitch);
        ApplyMix(handle.slot);
    }
}

void AudioDevice::SetLoop(VoiceHandle handle, bool loop) {
    if (Voice* voice = Find(handle)) {
        voice->params.loop = loop;
        m_Output->SetLoop(handle.slot, loop);
    }
}

void AudioDevice::SetMuted(VoiceHandle handle, bool muted) {
    if (Voice* voice = Find(handle)) {
        voice->params.muted = muted;
        ApplyMix(handle.slot);
    }
}

void AudioDevice::SetGroup(VoiceHandle handle, MixerGroup group) {
    if (Voice* voice = Find(handle)) {
        voice->params.group = group;
        ApplyMix(handle.slot);
    }
}

void AudioDevice::SetSpatial(VoiceHandle handle, bool spatial) {
    if (Voice* voice = Find(handle)) {
        voice->params.spatial = spatial;
        ApplyMix(handle.slot);
    }
}

void AudioDevice::SetPosition(VoiceHandle handle, const Vec3& position) {
    if (Voice* voice = Find(handle)) {
        voice->params.position = position;
        ApplyMix(handle.slot);
    }
}

void AudioDevice::SetDistances(VoiceHandle handle, float minDistance, float maxDistance) {
    if (Voice* voice = Find(handle)) {
        voice->params.minDistance = minDistance;
        voice->params.maxDistance = maxDistance;
        ApplyMix(handle.slot);
    }
}

}  // namespace engine

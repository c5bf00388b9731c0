/*
 * Keeps one sound's settings in fields and at most one voice handle into the current world's audio
 * device. Play copies the fields into a VoiceParams and stores the handle it gets back; from then
 * on the playback calls and most setters go through VoiceDevice, which yields the device only
 * while that handle is not null. A setter therefore stores its field first and forwards the change
 * only if a voice was started. Deactivation and destruction both end in Stop, and a spatial voice
 * has its position refreshed in the late frame step.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/audio_device.h"
#include "engine/audio/audio_system.h"
#include "engine/base/log.h"
#include "engine/content/templates.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"

namespace engine {

void AudioSource::Describe(Fields<AudioSource>& fields) {
    fields.Add("m_Clip", &AudioSource::m_Clip);
    fields.Add("m_Group", &AudioSource::m_Group);
    fields.Add("m_Volume", &AudioSource::m_Volume);
    fields.Add("m_Pitch", &AudioSource::m_Pitch);
    fields.Add("m_Loop", &AudioSource::m_Loop);
    fields.Add("m_Mute", &AudioSource::m_Mute);
    fields.Add("m_Spatial", &AudioSource::m_Spatial);
    fields.Add("m_MinDistance", &AudioSource::m_MinDistance);
    fields.Add("m_MaxDistance", &AudioSource::m_MaxDistance);
    fields.Add("m_PlayOnEnable", &AudioSource::m_PlayOnEnable);
    fields.Add("m_Priority", &AudioSource::m_Priority);
}
ENGINE_REGISTER_COMPONENT(AudioSource)

void AudioSource::Play() {
    // Ends the earlier voice first, so a source never holds two. Since Stop also clears the
    // handle, the early returns below leave the source with no voice instead of an old one.
    Stop();
    if (!IsActiveAndEnabled()) {
        log::Warning("{}: an inactive audio source cannot play", GetObject().Name());
        return;
    }
    if (!m_Clip) {
        log::Warning("{}: audio source has no clip to play", GetObject().Name());
        return;
    }
    // The settings are read once, here. The handle may come back null when every voice is busy
    // with higher priorities, and the source then behaves as if nothing had been started.
    m_Voice = Audio().Play(m_Clip.Shared(), Params());
}

void AudioSource::Stop() {
    if (AudioDevice* audio = VoiceDevice()) audio->Stop(m_Voice);
    // A null handle makes VoiceDevice return null, so a second Stop, as when deactivation is
    // followed by destruction, does nothing.
    m_Voice = {};
}

void AudioSource::Pause() {
    if (AudioDevice* audio = VoiceDevice()) audio->Pause(m_Voice);
}
void AudioSource::UnPause() {
    if (AudioDevice* audio = VoiceDevice()) audio->Resume(m_Voice);
}
bool AudioSource::IsPlaying() const {
    AudioDevice* audio = VoiceDevice();
    return audio && audio->IsPlaying(m_Voice);
}
float AudioSource::Time() const {
    AudioDevice* audio = VoiceDevice();
    return audio ? audio->Time(m_Voice) : 0;
}
void AudioSource::SetTime(float seconds) {
    if (AudioDevice* audio = VoiceDevice()) audio->SetTime(m_Voice, seconds);
}

// Not null does not mean still playing: the handle stays after a clip ends by itself. The device
// ignores such a stale handle, so callers need no check of their own.
AudioDevice* AudioSource::VoiceDevice() const { return m_Voice.IsNull() ? nullptr : &Audio(); }

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
    // The name is copied out before the clip is moved from; a null clip gets an empty name.
    std::string name = clip ? clip->Name() : std::string();
    m_Clip = Asset<AudioClip>(std::move(name), std::move(clip));
}

void AudioSource::SetGroup(std::string group) {
    m_Group = std::move(group);
    if (AudioDevice* audio = VoiceDevice()) audio->SetGroup(m_Voice, ResolveGroup());
}

void AudioSource::SetVolume(float volume) {
    m_Volume = volume;
    if (AudioDevice* audio = VoiceDevice()) audio->SetVolume(m_Voice, volume);
}

void AudioSource::SetPitch(float pitch) {
    m_Pitch = pitch;
    if (AudioDevice* audio = VoiceDevice()) audio->SetPitch(m_Voice, pitch);
}

void AudioSource::SetLoop(bool loop) {
    m_Loop = loop;
    if (AudioDevice* audio = VoiceDevice()) audio->SetLoop(m_Voice, loop);
}

void AudioSource::SetMute(bool mute) {
    m_Mute = mute;
    if (AudioDevice* audio = VoiceDevice()) audio->SetMuted(m_Voice, mute);
}

void AudioSource::SetSpatial(bool spatial) {
    m_Spatial = spatial;
    if (AudioDevice* audio = VoiceDevice()) {
        // The late frame step moves the voice only while m_Spatial is set, so a 2D voice may carry
        // an old position. Placing it before the switch keeps it from being heard from there.
        audio->SetPosition(m_Voice, GetTransform().Position());
        audio->SetSpatial(m_Voice, spatial);
    }
}

void AudioSource::SetDistances(float minDistance, float maxDistance) {
    m_MinDistance = minDistance;
    m_MaxDistance = maxDistance;
    if (AudioDevice* audio = VoiceDevice()) audio->SetDistances(m_Voice, minDistance, maxDistance);
}

void AudioSource::OnActivate() {
    if (m_PlayOnEnable) Play();
}

void AudioSource::OnDeactivate() { Stop(); }
void AudioSource::OnDestroy() { Stop(); }

void AudioSource::OnLateFrame() {
    if (AudioDevice* audio = VoiceDevice(); audio && m_Spatial) audio->SetPosition(m_Voice, GetTransform().Position());
}

VoiceParams AudioSource::Params() const {
    VoiceParams params;
    params.group = ResolveGroup();
    params.volume = m_Volume;
    params.pitch = m_Pitch;
    params.loop = m_Loop;
    params.muted = m_Mute;
    params.spatial = m_Spatial;
    params.position = GetTransform().Position();
    params.minDistance = m_MinDistance;
    params.maxDistance = m_MaxDistance;
    // Priority is handed over only here, so SetPriority has no effect on a voice that is already
    // playing.
    params.priority = m_Priority;
    return params;
}

// Looks the name up at each Play and SetGroup, so a group added to the mixer later is found the
// next time.
MixerGroup AudioSource::ResolveGroup() const {
    const Mixer& mixer = Audio().GetMixer();
    if (std::optional<MixerGroup> group = mixer.Find(m_Group)) return *group;
    log::Error("{}: no mixer group named \"{}\"; the sound goes to Master", GetObject().Name(), m_Group);
    return Mixer::Master();
}

}  // namespace engine

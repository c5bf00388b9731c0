// A sound on an object: a clip, the mixer group it goes to, and how it plays
// (2D or placed at the object in 3D, volume, pitch, loop). It plays when
// asked, or each time it is activated when m_PlayOnEnable is set, and stops
// when deactivated or destroyed. Settings changed while it plays take effect
// at once. A 3D voice follows the object every frame.
#pragma once

#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/audio/voice.h"
#include "engine/content/assets.h"
#include "engine/scene/component.h"

namespace engine {

class AudioDevice;

class AudioSource : public Component {
    ENGINE_COMPONENT(AudioSource)
public:
    static void Describe(Fields<AudioSource>& fields);

    void Play();
    void Stop();
    void Pause();
    void UnPause();
    // True from Play until the clip ends or is stopped; also while muted or
    // with the app in the background. False while paused.
    bool IsPlaying() const;
    // Seconds into the clip; 0 when nothing plays.
    float Time() const;
    void SetTime(float seconds);

    const Asset<AudioClip>& Clip() const { return m_Clip; }
    // Takes effect on the next Play.
    void SetClip(Asset<AudioClip> clip) { m_Clip = std::move(clip); }
    void SetClip(std::shared_ptr<AudioClip> clip);
    const std::string& Group() const { return m_Group; }
    // A group name of the mixer ("Effects", "Music", ...); an unknown one is
    // an error and the sound goes to Master.
    void SetGroup(std::string group);

    float Volume() const { return m_Volume; }
    void SetVolume(float volume);
    void SetPitch(float pitch);
    bool Loop() const { return m_Loop; }
    void SetLoop(bool loop);
    bool Mute() const { return m_Mute; }
    void SetMute(bool mute);
    void SetSpatial(bool spatial);
    void SetDistances(float minDistance, float maxDistance);
    void SetPlayOnEnable(bool play) { m_PlayOnEnable = play; }
    void SetPriority(int priority) { m_Priority = priority; }

    VoiceHandle Voice() const { return m_Voice; }

private:
    void OnActivate() override;
    void OnDeactivate() override;
    void OnDestroy() override;
    void OnLateFrame() override;

    // The device while this source holds a voice (live or since ended); null
    // otherwise, so that idle sources never bring a device into being.
    AudioDevice* VoiceDevice() const;
    VoiceParams Params() const;
    MixerGroup ResolveGroup() const;

    Asset<AudioClip> m_Clip;
    std::string m_Group = "Effects";
    float m_Volume = 1;
    float m_Pitch = 1;
    bool m_Loop = false;
    bool m_Mute = false;
    bool m_Spatial = false;  // 3D: placed at the object, fading with distance
    float m_MinDistance = 1;
    float m_MaxDistance = 500;
    bool m_PlayOnEnable = false;
    int m_Priority = 0;

    VoiceHandle m_Voice;
};

}  // namespace engine

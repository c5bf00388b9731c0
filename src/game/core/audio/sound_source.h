// One channel of the audio manager: an audio source on a child object, the
// play id of the sound it carries, and that sound's delay, fade and the
// transform it follows.
#pragma once

#include "engine/content/enum_info.h"
#include "engine/scene/ref.h"

namespace engine {
class AudioSource;
class Transform;
}  // namespace engine

class cAudioManager;

class SoundSource {
public:
    ENGINE_NESTED_ENUM(eFade, NONE = 0, FADE_IN = 1, FADE_OUT = 2)

    explicit SoundSource(engine::AudioSource& source);

    engine::AudioSource* Source() const;
    int GetSoundUniqueId() const { return m_UniqueId; }

    // Readies the channel for a new sound: clears the mute flag and any
    // fade or delay left from the last one.
    void Take(int uniqueId);
    void Play(float delay, float fadeIn);
    void Stop(float fadeOutTime);
    void StopNow();
    void FollowOff();
    // One frame; false once the channel no longer plays.
    bool Process(float deltaTime);

    engine::Ref<engine::AudioSource> m_AudioSource;
    engine::Ref<engine::Transform> m_TransformToFollow;
    bool m_ShouldFollowTransform = false;
    int m_UniqueId = -1;
    eFade m_FadeState = eFade::NONE;
    float m_InitialFadeVolume = 0, m_TargetFadeVolume = 0;
    float m_InitialFadeTime = 0;  // seconds into the fade
    float m_TargetFadeTime = 0;   // seconds the fade lasts
    float m_DelayTimer = -1;      // seconds until a delayed start; -1 when none
};

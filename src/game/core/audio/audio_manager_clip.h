// One sound of the game as content describes it: its clips (one is picked
// per play), volume and pitch ranges, delay, fades, and whether it is
// positional or loops. Shared by every player of the sound.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/base/math.h"
#include "engine/content/assets.h"

namespace engine {
class Transform;
}

class cAudioManagerClip : public engine::DataAsset {
    ENGINE_DATA_ASSET(cAudioManagerClip)
public:
    static void Describe(engine::Fields<cAudioManagerClip>& fields);

    std::string m_AudioMixerGroup = "Effects";
    std::vector<engine::Asset<engine::AudioClip>> m_AudioClips;
    float m_MinVolume = 1, m_MaxVolume = 1;
    float m_MinPitch = 1, m_MaxPitch = 1;
    float m_Delay = 0;                  // seconds
    float m_FadeIn = 0, m_FadeOut = 0;  // seconds
    bool m_3DSound = false;
    bool m_Loop = false;

    // Where the next positional play sounds; callers write it just before.
    engine::Vec3 Position{0, 0, 0};

    // Derived from the fields: call after they change.
    void Refresh();
    bool m_RandomiseClip = false, m_RandomiseVolume = false, m_RandomisePitch = false;
    int m_AudioClipsCount = 0;

    bool IsSound3D() const { return m_3DSound; }
    float GetDelay() const { return m_Delay; }
    bool IsLooped() const { return m_Loop; }
    float GetFadeInTime() const { return m_FadeIn; }
    float GetFadeOutTime() const { return m_FadeOut; }
    float GetRandomVolume() const;
    float GetRandomPitch() const;

    // Shortcuts through the game's audio manager; -1 when nothing played.
    int Play();
    int PlayOnPosition(const engine::Vec3& position);
    int PlayAndFollow(engine::Transform* transform);
    void StopSound(int uniqueId);
};

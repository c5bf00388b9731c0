// The engine hum of a machine: started at spawn, faded out at death and when
// the machine leaves the scene, so that no loop outlives its owner.
#pragma once

#include "game/core/audio/audio_manager.h"

namespace engine {
class Transform;
}

class cEngineLoop {
public:
    static constexpr float kFadeOut = 0.2f;  // seconds

    void Start2D(cAudioManager::Sound sound);
    void StartFollowing(cAudioManager::Sound sound, engine::Transform& transform);
    void Stop();
    bool Playing() const { return m_SoundEngineId != -1; }

    int m_SoundEngineId = -1;
};

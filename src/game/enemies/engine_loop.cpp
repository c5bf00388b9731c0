/*
 * Keeps the id of one playing sound, -1 for none, so that Stop can fade out that sound.
 */
#include "game/enemies/engine_loop.h"

#include "game/core/core.h"

void cEngineLoop::Start2D(cAudioManager::Sound sound) {
    if (cAudioManager* audio = Core::AudioManager.Get()) m_SoundEngineId = audio->PlaySound2D(sound);
}

void cEngineLoop::StartFollowing(cAudioManager::Sound sound, engine::Transform& transform) {
    if (cAudioManager* audio = Core::AudioManager.Get()) m_SoundEngineId = audio->PlayAndFollow(sound, &transform);
}

void cEngineLoop::Stop() {
    if (m_SoundEngineId == -1) return;
    if (cAudioManager* audio = Core::AudioManager.Get()) audio->StopSound(m_SoundEngineId, kFadeOut);
    // Forgetting the id makes a repeated Stop harmless.
    m_SoundEngineId = -1;
}

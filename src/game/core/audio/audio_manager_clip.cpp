/*
 * Exposes a sound asset's fields to content, derives its randomising flags and forwards plays to
 * the audio manager. The asset holds no playing state of its own: each play is known by the id the
 * manager returns, and stopping needs that id. With no manager present, plays return -1 and
 * stopping does nothing.
 */
#include "game/core/audio/audio_manager_clip.h"

#include "engine/base/random.h"
#include "engine/content/templates.h"
#include "engine/scene/transform.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/core.h"

ENGINE_REGISTER_DATA_ASSET(cAudioManagerClip)

void cAudioManagerClip::Describe(engine::Fields<cAudioManagerClip>& fields) {
    fields.Add("m_AudioMixerGroup", &cAudioManagerClip::m_AudioMixerGroup);
    fields.Add("m_AudioClips", &cAudioManagerClip::m_AudioClips).Required();
    fields.Add("m_MinVolume", &cAudioManagerClip::m_MinVolume);
    fields.Add("m_MaxVolume", &cAudioManagerClip::m_MaxVolume);
    fields.Add("m_MinPitch", &cAudioManagerClip::m_MinPitch);
    fields.Add("m_MaxPitch", &cAudioManagerClip::m_MaxPitch);
    fields.Add("m_Delay", &cAudioManagerClip::m_Delay);
    fields.Add("m_FadeIn", &cAudioManagerClip::m_FadeIn);
    fields.Add("m_FadeOut", &cAudioManagerClip::m_FadeOut);
    fields.Add("m_3DSound", &cAudioManagerClip::m_3DSound);
    fields.Add("m_Loop", &cAudioManagerClip::m_Loop);
}

// The comparisons are strict, so equal bounds, such as 1 and 1, count as fixed, and PlaySound then
// uses the minimum.
void cAudioManagerClip::Refresh() {
    m_AudioClipsCount = int(m_AudioClips.size());
    m_RandomiseClip = m_AudioClipsCount > 1;
    m_RandomiseVolume = m_MinVolume < m_MaxVolume;
    m_RandomisePitch = m_MinPitch < m_MaxPitch;
}

float cAudioManagerClip::GetRandomVolume() const { return engine::random::Cosmetic().Range(m_MinVolume, m_MaxVolume); }
float cAudioManagerClip::GetRandomPitch() const { return engine::random::Cosmetic().Range(m_MinPitch, m_MaxPitch); }

int cAudioManagerClip::Play() {
    cAudioManager* manager = Core::AudioManager.Get();
    return manager ? manager->PlaySound(*this, nullptr, cAudioManager::PlayMode::DEFAULT) : -1;
}

// The position is used only if m_3DSound is set, because Play leaves the choice between flat and
// positional to the asset.
int cAudioManagerClip::PlayOnPosition(const engine::Vec3& position) {
    Position = position;
    return Play();
}

int cAudioManagerClip::PlayAndFollow(engine::Transform* transform) {
    cAudioManager* manager = Core::AudioManager.Get();
    return manager ? manager->PlayAndFollow(*this, transform) : -1;
}

// The manager looks up the id alone, so this asset supplies just the fade-out time, whichever
// sound the id belongs to.
void cAudioManagerClip::StopSound(int uniqueId) {
    if (cAudioManager* manager = Core::AudioManager.Get()) manager->StopSound(uniqueId, m_FadeOut);
}

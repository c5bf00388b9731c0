/*
 * Picks the way a clip is played from the clip's own flags: flat sounds play without a position,
 * 3D loops follow this object's transform, and other 3D sounds stay where the object stood.
 */
#include "game/core/audio/audio_play_on_enable.h"

#include "engine/content/templates.h"
#include "engine/scene/transform.h"

ENGINE_REGISTER_COMPONENT(cAudioPlayOnEnable)

void cAudioPlayOnEnable::Describe(engine::Fields<cAudioPlayOnEnable>& fields) {
    fields.Add("m_PlayOnEnable", &cAudioPlayOnEnable::m_PlayOnEnable);
    fields.Add("m_PlayOnDisable", &cAudioPlayOnEnable::m_PlayOnDisable);
}

void cAudioPlayOnEnable::OnActivate() {
    cAudioManagerClip* clip = m_PlayOnEnable.Get();
    if (!clip) return;
    if (!clip->IsSound3D())
        m_OnEnableClipId = clip->Play();
    else if (clip->IsLooped())
        m_OnEnableClipId = clip->PlayAndFollow(&GetTransform());
    else
        m_OnEnableClipId = clip->PlayOnPosition(GetTransform().Position());
}

void cAudioPlayOnEnable::OnDeactivate() {
    if (cAudioManagerClip* clip = m_PlayOnDisable.Get()) {
        // The object is on its way out, so even a looping 3D clip gets a fixed position here
        // instead of a transform to follow.
        if (clip->IsSound3D())
            clip->PlayOnPosition(GetTransform().Position());
        else
            clip->Play();
    }
    // A one-shot activation sound is left to finish; only a loop needs the id kept by OnActivate.
    if (cAudioManagerClip* clip = m_PlayOnEnable.Get(); clip && clip->IsLooped()) clip->StopSound(m_OnEnableClipId);
}

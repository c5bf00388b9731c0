// Plays a sound when its object becomes active and another when it becomes
// inactive, stopping a looping activation sound on the way out.
#pragma once

#include "engine/content/assets.h"
#include "engine/content/fields.h"
#include "engine/scene/component.h"
#include "game/core/audio/audio_manager_clip.h"

class cAudioPlayOnEnable : public engine::Component {
    ENGINE_COMPONENT(cAudioPlayOnEnable)
public:
    static void Describe(engine::Fields<cAudioPlayOnEnable>& fields);

private:
    void OnActivate() override;
    void OnDeactivate() override;

    engine::DataRef<cAudioManagerClip> m_PlayOnEnable;
    int m_OnEnableClipId = -1;
    engine::DataRef<cAudioManagerClip> m_PlayOnDisable;
};

// What a hit leaves on a surface that carries it (an enemy, a structure, an
// obstacle, the ground): a pooled decal at the hit, an impact sound, and,
// for fire bullets, burning grass. The projectile computes the point and the
// rotation, reading the two flags, and calls Play.
#pragma once

#include "engine/base/math.h"
#include "engine/content/fields.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "game/common/object_type.h"
#include "game/core/audio/audio_manager.h"

class cBurnedGrass;

class cDecal : public engine::Component {
    ENGINE_COMPONENT(cDecal)
public:
    static void Describe(engine::Fields<cDecal>& fields);

    void Play(const engine::Vec3& position, const engine::Quat& rotation, Enums::eObjectType bulletType);
    // Places decalType's object; m_DecalType still decides whether any is placed.
    void Play(Enums::eObjectType decalType, const engine::Vec3& position, const engine::Quat& rotation,
              Enums::eObjectType bulletType);

    Enums::eObjectType m_DecalType = Enums::eObjectType::NOT_SET;  // NOT_SET: no decal
    bool m_PositionClosestOnBounds = false;
    bool m_AlignUpWithHitNormal = false;
    engine::Vec3 m_DecalScale{1, 1, 1};
    cAudioManager::Sound m_SFX = cAudioManager::Sound::NOT_SET;
    engine::Ref<cBurnedGrass> m_FireEffect;
};

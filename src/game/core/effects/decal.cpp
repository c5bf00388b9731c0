/*
 * Answers a hit in three steps, each with its own condition: a pooled decal, a sound, and burning
 * grass. The shorter Play fills in the component's own decal type and hands over to the longer
 * one.
 */
#include "game/core/effects/decal.h"

#include "engine/content/templates.h"

#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "game/core/core.h"
#include "game/core/effects/burned_grass.h"
#include "game/core/pooling/object_data_manager.h"
#include "game/core/settings/settings.h"

ENGINE_REGISTER_COMPONENT(cDecal)

void cDecal::Describe(engine::Fields<cDecal>& fields) {
    fields.Add("m_DecalType", &cDecal::m_DecalType);
    fields.Add("m_PositionClosestOnBounds", &cDecal::m_PositionClosestOnBounds);
    fields.Add("m_AlignUpWithHitNormal", &cDecal::m_AlignUpWithHitNormal);
    fields.Add("m_DecalScale", &cDecal::m_DecalScale);
    fields.Add("m_SFX", &cDecal::m_SFX);
    fields.Add("m_FireEffect", &cDecal::m_FireEffect);
}

void cDecal::Play(const engine::Vec3& position, const engine::Quat& rotation, Enums::eObjectType bulletType) {
    Play(m_DecalType, position, rotation, bulletType);
}

void cDecal::Play(Enums::eObjectType decalType, const engine::Vec3& position, const engine::Quat& rotation,
                  Enums::eObjectType bulletType) {
    const cSettings* settings = Core::Settings.Get();
    // This returns before the sound and the grass too, so the setting governs the whole reaction.
    // Missing settings count as enabled.
    if (settings && !settings->m_DecalsEnabled) return;
    if (m_DecalType != Enums::eObjectType::NOT_SET) {
        cObjectDataManager* pool = Core::ObjectDataManager.Get();
        // With no pool, or nothing popped, only the decal is skipped.
        if (engine::Object* decal = pool ? pool->m_Pool.Pop(decalType) : nullptr) {
            engine::Transform& transform = decal->GetTransform();
            transform.SetPosition(position);
            transform.SetLocalScale(m_DecalScale);
            // The hit rotation is combined with this surface's own, and the order matters because
            // quaternion products do not commute.
            transform.SetRotation(rotation * GetTransform().Rotation());
            // Activation comes last so that components reacting to it, such as cAudioPlayOnEnable
            // reading its position, find the decal in place.
            decal->SetActive(true);
        }
    }
    if (m_SFX != cAudioManager::Sound::NOT_SET) sfx::Play(m_SFX);
    if (bulletType == Enums::eObjectType::PLAYER_BULLET_FIRE)
        if (cBurnedGrass* grass = m_FireEffect.Get()) grass->Burn();
}

// A pooled bonus the wave manager drops into a stage: a fire-rate boost,
// fire bullets, a grenade box or a hit-point pack. The player collects it by
// shooting it a few times; it may float down under a parachute, and in
// flying levels it rides along in front of the player instead.
#pragma once

#include "engine/base/curve.h"
#include "engine/base/math.h"
#include "engine/content/fields.h"
#include "engine/physics/physics_scene.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "game/common/object_type.h"
#include "game/common/offscreen_indicator.h"

namespace engine {
class Collider;
class Rigidbody;
class Text;
}  // namespace engine
class cParachute;
class cPickupLabel;

class cPickup : public engine::Component, public IOffscreenIndicator, public engine::PhysicsReceiver {
    ENGINE_COMPONENT(cPickup)
public:
    static void Describe(engine::Fields<cPickup>& fields);

    void Spawn(const engine::Vec3& position, bool convoy);
    // One hit; autoCollect is a grenade box landing with its canopy shot off.
    void Collect(bool autoCollect);
    void Despawn();

    // IOffscreenIndicator
    bool IsActive() override { return m_Spawned; }
    bool IsFriendly() override { return true; }
    engine::Vec3 GetPosition() override;

    void OnCollisionEnter(const engine::Collision& collision) override;

    bool Spawned() const { return m_Spawned; }
    bool Collected() const { return m_Collected; }
    int HitsTaken() const { return m_HitsTaken; }
    int PickupValue() const { return m_PickupValue; }
    const engine::Vec3& LogicalPosition() const { return m_Position; }
    const engine::Vec3& AirOffset() const { return m_AirOffset; }
    float MeshHolderScale() const { return m_MeshHolderScale.x; }

    Enums::eObjectType m_PickupType = Enums::eObjectType::PICKUP_FIRERATE;
    engine::Ref<engine::Transform> m_MeshHolder;
    engine::Curve m_SpinCurve;
    engine::Ref<engine::Text> m_ValueText;
    engine::Ref<engine::Rigidbody> m_Rigidbody;
    engine::Ref<engine::Collider> m_Collider;
    int m_Hits = 4;
    engine::Ref<engine::Object> m_CollectFX;
    engine::Ref<cParachute> m_Parachute;
    float m_ParachuteHeightOffset = 50;
    float m_AliveDuration = 10;

private:
    void OnFrame() override;
    void PlaceInAir();
    void ReleaseGrenades(bool autoCollect);

    bool m_Spawned = false;
    float m_SpawnHeight = 0;
    float m_SpinTimer = 0;
    engine::Vec3 m_Euler{0, 0, 0};
    engine::Vec3 m_Position{0, 0, 0};
    float m_MeshHolderVelocity = 0;
    engine::Vec3 m_MeshHolderScale{1, 1, 1};
    int m_PickupValue = 1;
    bool m_Collected = false;
    int m_HitsTaken = 0;
    float m_AliveTimer = 0;
    engine::Vec3 m_AirOffset{0, 0, 0};
    engine::Ref<cPickupLabel> m_Label;  // the HUD's "+N" while it shows this pickup
};

// The player's dealings with the physics scene: its body and the two rays
// it casts, the aim ray from the centre of the view and the ground snap.
#include "engine/physics/physics_scene.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/scene/object.h"
#include "game/player/combat/explosion_trigger.h"
#include "game/player/player.h"

namespace {
constexpr float kAimRange = 2000;
constexpr engine::LayerMask kWalkableGround = 1u << 3;
// The probe starts 3 units above the player and is 15 long, so it finds ground from 3 above to 12
// below.
constexpr float kGroundProbeHeight = 3;
constexpr float kGroundProbeLength = 15;
}  // namespace

void cPlayer::HaltBody() {
    // The body is looked up on first use and kept; without one this does nothing.
    if (!m_Rigidbody) m_Rigidbody = GetComponent<engine::Rigidbody>();
    if (engine::Rigidbody* body = m_Rigidbody.Get()) {
        body->SetVelocity(engine::Vec3(0));
        body->SetKinematic(true);
    }
}

// Starting above the player lets a body that has sunk into the ground be lifted back onto it. When
// nothing is hit, the position stays as it was.
void cPlayer::SnapToGround() {
    engine::Transform& transform = GetTransform();
    engine::SceneHit hit;
    const engine::Vec3 from = transform.Position() + engine::Vec3(0, kGroundProbeHeight, 0);
    if (engine::PhysicsScene::Of(engine::World::Current())
            .Raycast(from, engine::Vec3(0, -1, 0), kGroundProbeLength, kWalkableGround, &hit))
        transform.SetPosition(hit.point);
}

// Returns false without a main camera or a hit, and then leaves hitPoint untouched.
bool cPlayer::CentreRay(engine::Vec3& hitPoint) const {
    engine::Camera* camera = engine::Camera::Main();
    if (!camera) return false;
    const engine::Transform& view = camera->GetTransform();
    engine::SceneHit hit;
    if (!engine::PhysicsScene::Of(engine::World::Current())
             .Raycast(view.Position(), view.Forward(), kAimRange, m_AimHitMask, &hit))
        return false;
    hitPoint = hit.point;
    return true;
}

// A miss returns the origin, which callers cannot tell from a real hit there.
engine::Vec3 cPlayer::GetRaycastHitPoint() const {
    engine::Vec3 point(0);
    return CentreRay(point) ? point : engine::Vec3(0);
}

void cPlayer::Hit(int damage, cExplosionTrigger* explosion) {
    // Damage goes first so that the tracking sees the remaining hit points.
    Hit(damage, explosion ? &explosion->GetTransform() : nullptr);
    TrackKilledBy("EXPLOSION");
}

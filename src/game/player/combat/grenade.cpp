/*
 * Flies a thrown grenade and turns it into a blast. Activation resets the flags, then Throw stores
 * the blast's values and launches the body; OnStep pulls it down faster than normal gravity, while
 * OnFrame and OnCollisionEnter decide when it goes off. Explode hands the stored values to a
 * pooled cExplosionTrigger and gives the grenade back to its own pool.
 */
#include "game/player/combat/grenade.h"

#include <glm/geometric.hpp>

#include "engine/base/random.h"
#include "engine/content/templates.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"
#include "game/player/combat/explosion_trigger.h"
#include "game/player/combat/pooled_objects.h"

ENGINE_REGISTER_COMPONENT(cGrenade)

using Enums::eObjectType;

namespace {
constexpr float kSpin = 20;            // angular impulse at the throw
constexpr float kExtraGravity = 2.5f;  // times the world's, on top of the body's own
constexpr float kRestCheckAfter = 1;   // seconds
constexpr float kRestSpeed = 1;        // units per second
constexpr float kLongestFlight = 5;    // seconds
constexpr float kEffectScale = 5;
constexpr int kEnemyLayer = 10;
}  // namespace

void cGrenade::Describe(engine::Fields<cGrenade>& fields) {
    fields.Add("m_Rigidbody", &cGrenade::m_Rigidbody).Required();
}

void cGrenade::OnActivate() {
    // A pooled grenade comes back with the flags of its last flight. Throw must follow activation,
    // because this reset would undo the flag that Throw sets.
    m_Activated = false;
    m_Exploded = false;
}

void cGrenade::Throw(int damage, const engine::Vec3& force, float size, bool playerInflicted, int ally) {
    m_Damage = damage;
    m_Ally = ally;
    m_ExplosionSize = size;
    m_PlayerInflicted = playerInflicted;
    m_Timer = 0;
    m_Activated = true;
    engine::Rigidbody* body = m_Rigidbody.Get();
    if (!body) return;
    // Clears the speed left from an earlier flight, which would otherwise add to the new throw.
    body->SetVelocity(engine::Vec3(0));
    // An impulse of force x mass is the same as a change of velocity of force.
    body->AddForce(force, engine::ForceMode::VelocityChange);
    body->AddTorque(engine::random::OnUnitSphere() * kSpin, engine::ForceMode::Impulse);
}

void cGrenade::OnStep() {
    engine::Rigidbody* body = m_Rigidbody.Get();
    if (!m_Activated || m_Exploded || !body) return;
    engine::Vec3 velocity = body->Velocity();
    // If the world's gravity is -10 and the step 0.02 s, each step adds -0.5 units per second to
    // the body's own fall.
    velocity.y += kExtraGravity * engine::Physics().Solver().Gravity().y * engine::Time::FixedStep();
    body->SetVelocity(velocity);
}

void cGrenade::OnFrame() {
    if (!m_Activated || m_Exploded) return;
    m_Timer += engine::Time::Delta();
    // In the first second a slow grenade may just be leaving the hand or turning at the top of its
    // arc, so speed says nothing about rest yet.
    if (m_Timer <= kRestCheckAfter) return;
    engine::Rigidbody* body = m_Rigidbody.Get();
    bool resting = body && glm::length(body->Velocity()) < kRestSpeed;
    // Without a body it cannot count as resting, and the time limit sets it off.
    if (resting || m_Timer > kLongestFlight) Explode();
}

void cGrenade::OnCollisionEnter(const engine::Collision& collision) {
    if (!m_Activated || m_Exploded || !collision.collider) return;
    if (collision.collider->GetObject().Layer() == kEnemyLayer) Explode();
}

void cGrenade::Explode() {
    if (m_Exploded) return;
    m_Exploded = true;
    engine::Vec3 position = GetTransform().Position();
    if (engine::Object* blast = combat::PopObject(eObjectType::EXPLOSION_TRIGGER)) {
        // The damage volume is placed at height 0 under the grenade, while the visible effect
        // stays at the grenade's real height.
        blast->GetTransform().SetPosition({position.x, 0, position.z});
        if (auto* trigger = blast->GetComponent<cExplosionTrigger>())
            trigger->Spawn(m_ExplosionSize, m_Damage, m_PlayerInflicted, m_Ally);
    }
    combat::ShowEffect(eObjectType::GRENADE_EXPLOSION, position, kEffectScale);
    sfx::Play(cAudioManager::Sound::EXPLOSION_BOMBER);
    // Comes last, as the grenade's own position and values are needed for the blast above.
    combat::PushObject(GetObject(), eObjectType::GRENADE);
}

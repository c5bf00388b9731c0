#include "game/enemies/soldiers/enemy_paratrooper.h"
#include "game/player/pickups/parachute.h"

#include <climits>

#include "engine/base/random.h"
#include "engine/content/templates.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/object.h"
#include "game/enemies/enemy_context.h"
#include "game/player/combat/ragdoll.h"
#include "game/player/pickups/parachute.h"

ENGINE_REGISTER_COMPONENT(cEnemyParatrooper)

namespace {
constexpr int kGroundLayer = 11;
constexpr float kDropHeight = 100;
constexpr float kStartScale = 0.1f;  // the model grows to full size as the pulse eases
constexpr float kExtraFall = 20;     // units per second squared once the canopy is gone
constexpr float kDeadlyImpact = 20;  // contact speed times mass
}  // namespace

void cEnemyParatrooper::Describe(engine::Fields<cEnemyParatrooper>& fields) {
    fields.Extends<cFootSoldier>();
    fields.Add("m_Ragdoll", &cEnemyParatrooper::m_Ragdoll);
    fields.Add("m_Parachute", &cEnemyParatrooper::m_Parachute).Required();
}

void cEnemyParatrooper::Spawn(const engine::Vec3& position, const engine::Vec3& target) {
    cFootSoldier::Spawn(position, target);
    GetTransform().SetPosition(position + engine::Vec3(0, kDropHeight, 0));
    m_OnGround = false;
    m_GroundHeight = position.y;
    // No heading while it hangs: it drops straight down.
    m_Direction = m_Velocity = engine::Vec3(0);
    m_MeshHolderScale.x = kStartScale;
    if (engine::Transform* holder = m_MeshHolder.Get()) holder->SetLocalScale({kStartScale, kStartScale, kStartScale});
    if (cRagdoll* ragdoll = m_Ragdoll.Get()) ragdoll->EnableRagdoll(false);
    // Folded until it has sunk to 50.
    if (cParachute* parachute = m_Parachute.Get()) parachute->Spawn();
}

void cEnemyParatrooper::ResetAnimator() {
    cFootSoldier::ResetAnimator();
    Animator()->SetBool("Idle", true);
    Animator()->SetBool("ParatrooperHold", true);
}

void cEnemyParatrooper::ApplyHarderDifficulty() { m_DamageToTarget = m_HarderDifficulty_DamageToTarget; }

bool cEnemyParatrooper::ParachuteShotAway() const {
    const cParachute* parachute = m_Parachute.Get();
    return parachute && parachute->IsHit();
}

void cEnemyParatrooper::AdjustVelocity(float step) {
    if (!m_OnGround && ParachuteShotAway()) m_Velocity.y -= kExtraFall * step;
}

void cEnemyParatrooper::Hit(int damage, bool headshot, bool playerInflicted) {
    float recoil = m_HitRecoilTimer;
    cFootSoldier::Hit(damage, headshot, playerInflicted);
    // In the air a hit pops and lights it but does not stop its fall.
    if (!m_OnGround) m_HitRecoilTimer = recoil;
}

void cEnemyParatrooper::SetFallAnimation() {
    if (engine::Animator* animator = Animator()) animator->SetTrigger("Fall");
}

void cEnemyParatrooper::OnCollisionEnter(const engine::Collision& collision) {
    cFootSoldier::OnCollisionEnter(collision);
    if (m_OnGround || !collision.collider || collision.collider->GetObject().Layer() != kGroundLayer) return;
    if (cParachute* parachute = m_Parachute.Get()) parachute->Landed();
    if (!m_Dead) {
        engine::Rigidbody* body = m_Rigidbody.Get();
        float impact = glm::dot(collision.normal, collision.relativeVelocity) * (body ? body->Mass() : 1.0f);
        if (ParachuteShotAway() && impact > kDeadlyImpact)
            Hit(INT_MAX, false, false);  // still in the air as far as the death knows
        else
            Land();
    }
    m_OnGround = true;
}

void cEnemyParatrooper::OnStep() {
    cFootSoldier::OnStep();
    // Killed in the air, or by a hard landing, the body falls with its
    // collider off: stop it where it would have stood, and let it lie there.
    if (!m_Dead || m_Despawned) return;
    engine::Rigidbody* body = m_Rigidbody.Get();
    if (!body || body->IsKinematic()) return;
    engine::Transform& transform = GetTransform();
    engine::Vec3 at = transform.Position();
    if (at.y > m_GroundHeight) return;
    at.y = m_GroundHeight;
    transform.SetPosition(at);
    body->SetVelocity(engine::Vec3(0));
    body->SetKinematic(true);
    if (engine::Animator* animator = Animator()) {
        animator->SetFloat("DeathType", float(engine::random::Range(0, 3)) * 0.5f);
        animator->SetBool("Dead", true);
    }
}

void cEnemyParatrooper::Land() {
    m_Direction = enemies::NormalisedOrZero(m_TargetPosition - GetTransform().Position());
    if (engine::Animator* animator = Animator()) {
        animator->SetBool("Idle", false);
        animator->SetBool("ParatrooperHold", false);
    }
}

void cEnemyParatrooper::Death() {
    cEnemy::Death();
    if (IsAlive() || m_Despawned) return;
    if (auto* collider = m_Collider.Get()) collider->SetEnabled(false);
    engine::Rigidbody* body = m_Rigidbody.Get();
    if (m_OnGround) {
        if (body) body->SetKinematic(true);
        if (engine::Animator* animator = Animator()) {
            animator->SetFloat("DeathType", float(engine::random::Range(0, 3)) * 0.5f);
            animator->SetBool("Dead", true);
        }
    } else {
        if (body) {
            body->SetKinematic(false);
            body->SetUseGravity(true);
        }
        if (engine::Transform* holder = m_MeshHolder.Get()) {
            holder->GetObject().SetActive(false);
            holder->GetObject().SetActive(true);
        }
        // The head is flung up and sideways while the body is thrown down.
        if (cRagdoll* ragdoll = m_Ragdoll.Get())
            ragdoll->ActivateAndApplyForce({engine::random::Value() * 10 - 5, 5, 1}, engine::ForceMode::VelocityChange,
                                           {0, -15, 0}, engine::ForceMode::VelocityChange);
    }
    if (cParachute* parachute = m_Parachute.Get()) parachute->Landed();
    ShowDeathEffects();
}

void cEnemyParatrooper::MoveBackToPool() {
    if (cRagdoll* ragdoll = m_Ragdoll.Get()) ragdoll->EnableRagdoll(false);
}

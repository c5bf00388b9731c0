/*
 * Prepares a pooled soldier for the gunner's seat and gives him a death look when he is killed. In
 * Spawn, OnFrame and Death the cEnemy version runs first, because it sets the state and timers
 * that the rest builds on. The collider, outlines and animator flags that Death changes are the
 * ones Spawn sets back.
 */
#include "game/enemies/bosses/enemy_gunner.h"

#include "engine/base/random.h"
#include "engine/content/templates.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"

ENGINE_REGISTER_COMPONENT(cEnemyGunner)

void cEnemyGunner::Describe(engine::Fields<cEnemyGunner>& fields) {
    fields.Extends<cSoldierEnemy>();
    fields.Add("m_Rigidbody", &cEnemyGunner::m_Rigidbody);
    fields.Add("m_Collider", &cEnemyGunner::m_Collider);
    fields.Add("m_Outlines", &cEnemyGunner::m_Outlines);
}

void cEnemyGunner::Spawn(const engine::Vec3& position, const engine::Vec3& target) {
    cEnemy::Spawn(position, target);
    GetTransform().SetPosition(position);
    if (auto* collider = m_Collider.Get()) collider->SetEnabled(true);
    // A kinematic body is not moved by forces or gravity, so he stays where his mount carries him.
    if (engine::Rigidbody* body = m_Rigidbody.Get()) body->SetKinematic(true);
    ResetMeshHolder();
    RestoreMaterials();
    if (engine::Animator* animator = Animator()) {
        animator->SetBool("Dead", false);
        animator->SetBool("Idle", true);
        animator->SetBool("Crouched", false);
        animator->SetFloat("AnimationSpeed", 1);
    }
    EnableOutlines(true);
}

void cEnemyGunner::OnFrame() {
    cEnemy::OnFrame();
    StepHitPulse(engine::Time::Delta());
}

void cEnemyGunner::Death() {
    cEnemy::Death();
    // A gunner who was sent away is already back in the pool at this point, so the death look is
    // for a kill only.
    if (IsAlive() || m_Despawned || !m_Dead) return;
    if (auto* collider = m_Collider.Get()) collider->SetEnabled(false);
    if (engine::Rigidbody* body = m_Rigidbody.Get()) body->SetKinematic(true);
    if (engine::Animator* animator = Animator()) {
        // The draw is 0, 1 or 2, which gives a DeathType of 0, 0.5 or 1.
        animator->SetFloat("DeathType", 0.5f * float(engine::random::Range(0, 3)));
        animator->SetBool("Dead", true);
    }
    ShowDeathEffects();
    EnableOutlines(false);
}

void cEnemyGunner::EnableOutlines(bool enable) {
    for (const auto& ref : m_Outlines)
        if (engine::MeshRenderer* renderer = ref.Get()) renderer->SetOutline(enable);
}

#include "game/enemies/soldiers/foot_soldier.h"

#include "engine/content/templates.h"

ENGINE_REGISTER_COMPONENT(cFootSoldier)

void cFootSoldier::Describe(engine::Fields<cFootSoldier>& fields) { fields.Extends<cSoldierEnemy>(); }  // SKELETON
void cFootSoldier::Spawn(const engine::Vec3& position, const engine::Vec3& target) {
    cEnemy::Spawn(position, target);  // SKELETON
}
void cFootSoldier::Death() { cEnemy::Death(); }                   // SKELETON
void cFootSoldier::MeleeAttack() {}                               // SKELETON
void cFootSoldier::OnTriggerEnter(engine::Collider&) {}           // SKELETON
void cFootSoldier::OnCollisionEnter(const engine::Collision&) {}  // SKELETON
void cFootSoldier::OnCreate() { cEnemy::OnCreate(); }             // SKELETON
void cFootSoldier::OnStep() {}                                    // SKELETON
void cFootSoldier::OnFrame() { cEnemy::OnFrame(); }               // SKELETON
void cFootSoldier::ResetAnimator() {}                             // SKELETON
void cFootSoldier::EasePastTarget(float) {}                       // SKELETON
void cFootSoldier::TurnTowardHeading(float) {}                    // SKELETON
bool cFootSoldier::PastDespawnLine() const { return false; }      // SKELETON
void cFootSoldier::AttackObstacle(float) {}                       // SKELETON
void cFootSoldier::AttackTarget(float) {}                         // SKELETON

#include "game/enemies/enemy.h"

#include "engine/content/templates.h"

ENGINE_REGISTER_COMPONENT(cEnemy)

void cEnemy::Describe(engine::Fields<cEnemy>&) {}                // SKELETON
engine::Vec3 cEnemy::GetPosition() { return {}; }                // SKELETON
bool cEnemy::IsAlive() { return false; }                         // SKELETON
void cEnemy::Spawn(const engine::Vec3&, const engine::Vec3&) {}  // SKELETON
void cEnemy::Hit(int, bool, bool) {}
void cEnemy::Despawn() {}        // SKELETON
void cEnemy::Death() {}          // SKELETON
void cEnemy::SetOnFire() {}      // SKELETON
void cEnemy::SetFrozen(bool) {}  // SKELETON
void cEnemy::SetOriginStructure(cStructure*) {}
bool cEnemy::WillDieAfterHit(int) const { return false; }  // SKELETON
bool cEnemy::IsSoldierUnit() const { return IsSoldierUnit(m_EnemyType); }
bool cEnemy::IsVehicleUnit() const { return IsVehicleUnit(m_EnemyType); }
bool cEnemy::IsBoss() const { return IsBoss(m_EnemyType); }
bool cEnemy::IsGroundUnit() const { return IsGroundUnit(m_EnemyType); }
bool cEnemy::IsSoldierUnit(Enums::eEnemyType) { return false; }  // SKELETON
bool cEnemy::IsVehicleUnit(Enums::eEnemyType) { return false; }  // SKELETON
bool cEnemy::IsBoss(Enums::eEnemyType) { return false; }         // SKELETON
bool cEnemy::IsGroundUnit(Enums::eEnemyType) { return false; }   // SKELETON
void cEnemy::OnCreate() {}                                       // SKELETON
void cEnemy::OnFrame() {}                                        // SKELETON
void cEnemy::StartHitPulse() {}                                  // SKELETON
void cEnemy::StartDeathFlash() {}                                // SKELETON
void cEnemy::StepHitPulse(float) {}                              // SKELETON
void cEnemy::SetEmission(float) {}                               // SKELETON
void cEnemy::SetBaseColor(const engine::Color&) {}               // SKELETON
void cEnemy::RestoreMaterials() {}                               // SKELETON
void cEnemy::PutOnDeathMaterial() {}                             // SKELETON
void cEnemy::ResetMeshHolder() {}                                // SKELETON
void cEnemy::ReturnToPool() {}                                   // SKELETON

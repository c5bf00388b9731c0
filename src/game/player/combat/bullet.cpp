#include "game/player/combat/bullet.h"

#include "game/player/combat/bullet_lifetime.h"

#include "engine/content/templates.h"

ENGINE_REGISTER_COMPONENT(cBullet)

void cBullet::Describe(engine::Fields<cBullet>&) {}  // SKELETON
void cBullet::Spawn(const engine::Vec3&, const engine::Quat&, int, float, cEnemy*, cHelper*, cStructure*,
                    cHelperUnit*) {}                                        // SKELETON
void cBullet::Explode(bool) {}                                              // SKELETON
void cBullet::SetDespawnTime(float time) { m_DespawnTimer = time; }         // SKELETON
void cBullet::OnCreate() {}                                                 // SKELETON
void cBullet::OnStep() {}                                                   // SKELETON
void cBullet::OnDestroy() {}                                                // SKELETON
bool cBullet::ResolveHit(const engine::SceneHit&, bool*) { return false; }  // SKELETON
void cBullet::HitPlayer() {}                                                // SKELETON
bool cBullet::HitEnemy(const engine::SceneHit&) { return false; }           // SKELETON
void cBullet::HitSurface(const engine::SceneHit&) {}                        // SKELETON
void cBullet::Steer() {}                                                    // SKELETON
bool cBullet::Home(float) { return false; }                                 // SKELETON
void cBullet::PopEffectAt(Enums::eObjectType, const engine::SceneHit&) {}   // SKELETON
void cBullet::ReturnToPool() {}                                             // SKELETON
void cBullet::StartLifetime() {}                                            // SKELETON
void cBullet::LifetimeEnded(cBulletLifetime&) {}                            // SKELETON
bool cBullet::FromHelper() const { return m_FromHelper; }

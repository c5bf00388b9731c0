#include "game/player/combat/bullet_lifetime.h"

#include "engine/content/templates.h"

ENGINE_REGISTER_COMPONENT(cBulletLifetime)

void cBulletLifetime::Start(float seconds) { m_DespawnTimer = seconds; }  // SKELETON
void cBulletLifetime::ProcessInterval() {}                                // SKELETON
void cBulletLifetime::RemovedFromIntervals() {}                           // SKELETON
void cBulletLifetime::OnDestroy() {}                                      // SKELETON

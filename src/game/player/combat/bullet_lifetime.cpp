/*
 * Counts down one bullet's flight by registering with the time manager, asking to be removed at
 * the first interval, and telling the bullet once that removal has gone through.
 */
#include "game/player/combat/bullet_lifetime.h"

#include "engine/content/templates.h"
#include "engine/scene/object.h"
#include "game/core/core.h"
#include "game/core/time_manager.h"
#include "game/player/combat/bullet.h"

ENGINE_REGISTER_COMPONENT(cBulletLifetime)

void cBulletLifetime::Start(float seconds) {
    m_DespawnTimer = seconds;
    cTimeManager* hub = Core::TimeManager.Get();
    if (!hub) return;
    hub->RegisterForIntervals(this);
    m_Registered = true;
}

void cBulletLifetime::ProcessInterval() {
    if (cTimeManager* hub = Core::TimeManager.Get()) hub->RemoveFromIntervals(this);
}

void cBulletLifetime::RemovedFromIntervals() {
    m_Registered = false;
    // Spend() has zeroed the timer by now if the bullet ended its flight early, so the bullet gets
    // no second ending.
    if (m_DespawnTimer <= 0) return;
    m_DespawnTimer = 0;
    if (cBullet* bullet = GetObject().GetComponent<cBullet>()) bullet->LifetimeEnded(*this);
}

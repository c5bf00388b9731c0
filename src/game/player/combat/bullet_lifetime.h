// The five seconds of one bullet's flight, as an interval receiver of the
// update hub. The hub ends a registration a frame or two after it is asked
// to, so a bullet reused at once would inherit an old timer or a pending
// removal; each spawn therefore takes a lifetime that is not still ending.
#pragma once

#include "engine/content/fields.h"
#include "engine/scene/component.h"
#include "game/core/time_receivers.h"

class cBullet;

class cBulletLifetime : public engine::Component, public IUpdateIntervals {
    ENGINE_COMPONENT(cBulletLifetime)
public:
    static void Describe(engine::Fields<cBulletLifetime>&) {}

    void Start(float seconds);
    // Stops counting for this spawn; the registration ends on its own.
    void Spend() { m_DespawnTimer = 0; }
    bool Registered() const { return m_Registered; }
    float DespawnTimer() const { return m_DespawnTimer; }

    void ProcessInterval() override;
    float GetInterval() override { return m_DespawnTimer; }
    void RemovedFromIntervals() override;

private:
    float m_DespawnTimer = 0;
    bool m_Registered = false;
};

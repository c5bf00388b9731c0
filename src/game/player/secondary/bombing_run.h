// The pooled bomber of the bombing run. It comes in low over the flare,
// follows it across its path dropping a bomb every few seconds, then
// climbs away and goes back to its pool.
#pragma once

#include "engine/base/math.h"
#include "engine/content/fields.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

class cWeapon;
class cFlare;

class cBombingRun : public engine::Component {
    ENGINE_COMPONENT(cBombingRun)
public:
    static void Describe(engine::Fields<cBombingRun>& fields);

    void Spawn(cFlare* flare, int damage);

    float m_AttackTimer = 0;  // s to the next bomb
    float m_FireRate = 0.5f;  // bombs per second
    float m_Speed = 10;       // units per second
    engine::Vec3 m_Position{0, 0, 0};
    engine::Vec3 m_Velocity{0, 0, 0};
    int m_BailPosition = 0;  // the x (convoy) or z at which the plane leaves
    engine::Ref<cWeapon> m_Weapon;
    int m_Damage = 0;
    engine::Ref<cFlare> m_Flare;
    float m_DespawnTimer = 0;  // s
    bool m_Convoy = false;

private:
    void OnFrame() override;

    void Run(float dt);
    void Leave(float dt);
    void DropBomb();
    // The flare's position; once the flare is back in its pool (or thrown
    // again by someone else) the last one it had.
    engine::Vec3 FlarePosition();

    engine::Vec3 m_LastFlarePosition{0, 0, 0};
    int m_FlareThrow = 0;
};

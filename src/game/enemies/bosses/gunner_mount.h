// The machine-gun phase that the boss helicopter and the boss tank share: a
// gunner taken from the waves and seated at a mount, the marker over him,
// and the gun that sprays the player while he lives.
#pragma once

#include "engine/base/math.h"
#include "engine/scene/ref.h"

namespace engine {
class Object;
class Transform;
}  // namespace engine
class cEnemyGunner;
class cWeapon;

class cGunnerMount {
public:
    // Seats a gunner from the waves when there is none; false when the waves
    // had none to give (then the phase plays as if he were dead).
    bool Man(engine::Transform* mount, engine::Object* marker);
    bool GunnerAlive() const;
    // Marker and outlines off; the gunner keeps his seat.
    void StandDown(engine::Object* marker);
    // Forgets the gunner (dead, or sent away) and hides the marker.
    void Clear(engine::Object* marker);
    // Swings the gun at once to a point beside and below the player.
    static void PointAtPlayer(cWeapon& gun);
    // One shot into a sphere of radius `aimArea` around the player's chest.
    static void FireAtPlayer(cWeapon& gun, float aimArea, int damage);

    engine::Ref<cEnemyGunner> m_Gunner;
    engine::Ref<engine::Transform> m_Mount;
};

// The secondary weapons' aim: the centre ray of the view, kept apart from
// the renderer code because the physics and render bounds share a name.
#include "engine/physics/physics_scene.h"
#include "game/player/secondary/player_secondary_weapon.h"

bool cPlayerSecondaryWeapon::AimRay(engine::SceneHit& hit) {
    (void)hit;
    return false;  // SKELETON
}

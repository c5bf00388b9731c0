// The secondary weapons' aim: the centre ray of the view. Kept apart from
// the rest of the base because the physics and render bounds share a name.
#include "engine/physics/physics_scene.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "game/core/core.h"
#include "game/player/player.h"
#include "game/player/secondary/player_secondary_weapon.h"

bool cPlayerSecondaryWeapon::AimRay(engine::SceneHit& hit) {
    constexpr float kAimRange = 2000;
    engine::Camera* camera = engine::Camera::Main();
    const cPlayer* player = Core::Player.Get();
    if (!camera || !player) return false;
    const engine::Transform& view = camera->GetTransform();
    return engine::PhysicsScene::Of(engine::World::Current())
        .Raycast(view.Position(), view.Forward(), kAimRange, player->m_AimHitMask, &hit);
}

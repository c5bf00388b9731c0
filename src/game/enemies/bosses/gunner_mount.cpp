/*
 * Takes a gunner from the wave manager, seats him at a mount and works the gun against the player.
 * Man stores the gunner and his mount together, and GunnerAlive relies on the pair to notice that
 * he has left. A boss mans the gun, checks GunnerAlive before each use of it, and calls Clear
 * before another gunner can be seated.
 */
#include "game/enemies/bosses/gunner_mount.h"

#include "engine/base/random.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "game/core/core.h"
#include "game/enemies/bosses/enemy_gunner.h"
#include "game/enemies/enemy_context.h"
#include "game/flow/waves/wave_manager.h"
#include "game/player/combat/weapon.h"

namespace {
const engine::Vec3 kGunSwing{-5, -1, 0};  // where the barrel points, from the player
const engine::Vec3 kChest{0, 1, 0};

void ShowMarker(engine::Object* marker, bool on) {
    if (marker) marker->SetActive(on);
}
}  // namespace

bool cGunnerMount::Man(engine::Transform* mount, engine::Object* marker) {
    // A gunner who is still held keeps his seat; only his outlines and the marker come back on,
    // which reverses StandDown.
    if (!m_Gunner) {
        cWaveManager* waves = Core::WaveManager.Get();
        cEnemy* enemy = waves ? waves->SpawnAdditionalEnemy(Enums::eEnemyType::GUNNER) : nullptr;
        auto* gunner = dynamic_cast<cEnemyGunner*>(enemy);
        if (!gunner || !mount) return false;
        // The parent is set before Spawn places him at the mount's world position. The local
        // rotation is cleared last, so that he faces the way the mount does.
        gunner->GetTransform().SetParent(mount, false);
        gunner->Spawn(mount->Position(), engine::Vec3(0));
        gunner->GetTransform().SetLocalRotation(engine::math::Identity());
        m_Gunner = gunner;
        m_Mount = mount;
    }
    if (cEnemyGunner* gunner = m_Gunner.Get()) gunner->EnableOutlines(true);
    ShowMarker(marker, true);
    return true;
}

bool cGunnerMount::GunnerAlive() const {
    cEnemyGunner* gunner = m_Gunner.Get();
    // A gunner that went back to the pool may be in another seat by now.
    return gunner && gunner->IsAlive() && gunner->GetTransform().Parent() == m_Mount.Get();
}

void cGunnerMount::StandDown(engine::Object* marker) {
    ShowMarker(marker, false);
    if (cEnemyGunner* gunner = m_Gunner.Get()) gunner->EnableOutlines(false);
}

void cGunnerMount::Clear(engine::Object* marker) {
    // Only the reference is dropped. The gunner himself is neither despawned nor stripped of his
    // outlines here.
    m_Gunner.Reset();
    ShowMarker(marker, false);
}

void cGunnerMount::PointAtPlayer(cWeapon& gun) {
    engine::Transform& barrel = gun.GetTransform();
    // Turns the barrel only. FireAtPlayer works out its own aim point, so shots do not follow the
    // barrel's direction.
    engine::Vec3 aim = enemies::PlayerPosition() + kGunSwing - barrel.Position();
    barrel.SetRotation(engine::math::LookRotation(aim));
}

void cGunnerMount::FireAtPlayer(cWeapon& gun, float aimArea, int damage) {
    // An area of 3 scatters shots up to 3 units around a point one unit above the player's
    // position.
    engine::Vec3 aim = enemies::PlayerPosition() + kChest + engine::random::InsideUnitSphere() * aimArea;
    gun.Fire(aim, damage, 1);
}

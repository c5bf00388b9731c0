// The shot itself, shared by every gun kind. Kept apart from the rest of the
// gun, which draws, because the bullets bring in the physics scene.
#include "engine/base/log.h"
#include "engine/scene/object.h"
#include "game/core/core.h"
#include "game/player/combat/bullet.h"
#include "game/player/combat/pooled_objects.h"
#include "game/player/weapons/player_weapon.h"
#include "game/ui/hud/gameplay_screen.h"

void cPlayerWeapon::FireBullet(engine::Transform& spawn, Enums::eObjectType bulletType, int damage) {
    engine::Object* object = combat::PopObject(bulletType);
    if (!object) return;
    cBullet* bullet = object->GetComponent<cBullet>();
    if (!bullet) {
        engine::log::Error("pooled object '{}' of a player bullet kind has no cBullet", object->Name());
        combat::PushObject(*object, bulletType);
        return;
    }
    const float speed = m_LevelType == Enums::eLevelType::AIR_FIGHT ? 5.0f : 1.0f;
    bullet->Spawn(spawn.Position(), spawn.Rotation(), damage, speed, nullptr, nullptr, nullptr, nullptr);
}

void cPlayerWeapon::ShotDone() {
    if (cGameplayScreen* hud = Core::GameplayScreen.Get()) hud->SquashCrosshair();
    const bool plainLevel = m_LevelType == Enums::eLevelType::NORMAL || m_LevelType == Enums::eLevelType::BOSS;
    sfx::Play(plainLevel ? m_FireSFX : m_FireSFX_Sniper);
    WeaponFired();
}

// The launcher of every shot that is not the player's own gun: it turns its
// spawn point to the target and fires a pooled bullet that belongs to its
// owner (an enemy, a structure, a crew member or an allied unit). With no
// owner the bullet counts as the player's, which only the bomber wants.
#pragma once

#include "engine/base/math.h"
#include "engine/content/fields.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "game/common/object_type.h"

class cEnemy;
class cHelper;
class cHelperUnit;
class cStructure;

class cWeapon : public engine::Component {
    ENGINE_COMPONENT(cWeapon)
public:
    static void Describe(engine::Fields<cWeapon>& fields);

    void Fire(const engine::Vec3& target, int damage, float speedMultiplier);

    Enums::eObjectType m_BulletType = Enums::eObjectType::NOT_SET;
    engine::Ref<engine::Transform> m_BulletSpawn;
    engine::Ref<cHelper> m_Helper;
    engine::Ref<cHelperUnit> m_HelperUnit;
    engine::Ref<cEnemy> m_Enemy;
    engine::Ref<cStructure> m_Structure;
};

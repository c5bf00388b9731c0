// The bullet kind that each special bullet fires.
#pragma once

#include "game/common/object_type.h"
#include "game/common/special_bullet.h"

// NOT_SET (the player's normal kind) for no special bullet.
Enums::eObjectType SpecialBulletType(Enums::eSpecialBullet bullet);

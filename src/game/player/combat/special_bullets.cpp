#include "game/player/combat/special_bullets.h"

Enums::eObjectType SpecialBulletType(Enums::eSpecialBullet) { return Enums::eObjectType::NOT_SET; }  // SKELETON

/*
 * Translates a special bullet into the pooled object type to fire, with a plain switch that keeps
 * no state.
 */
#include "game/player/combat/special_bullets.h"

Enums::eObjectType SpecialBulletType(Enums::eSpecialBullet bullet) {
    using Enums::eObjectType;
    using Enums::eSpecialBullet;
    switch (bullet) {
        case eSpecialBullet::FIRE_BULLET:
            return eObjectType::PLAYER_BULLET_FIRE;
        case eSpecialBullet::FAST_BULLET:
            return eObjectType::PLAYER_BULLET_FAST;
        case eSpecialBullet::ICE_BULLET:
            return eObjectType::PLAYER_BULLET_ICE;
        case eSpecialBullet::ELECTRIC_BULLET:
            return eObjectType::PLAYER_BULLET_ELECTRIC;
        case eSpecialBullet::EXPLOSIVE_BULLET:
            return eObjectType::PLAYER_BULLET_EXPLOSIVE;
        default:
            // A bullet kind added to the enum needs its own case above, or it ends here and fires
            // as the normal kind.
            return eObjectType::NOT_SET;
    }
}

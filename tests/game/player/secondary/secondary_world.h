// The combat test world with the pools the secondary weapons use: rockets,
// grenades, flares, bombers and their bombs, and the car's blast.
#pragma once

#include "game/core/pooling/pool_fixture.h"
#include "game/player/combat/combat_world.h"

class SecondaryWorld : public CombatWorld {
protected:
    void SetUp() override {
        CombatWorld::SetUp();
        const engine::Json list = engine::Json::parse(R"({"m_ObjectsList": [
            {"Type": "SECONDARY_WEAPON_ROCKET", "Template": "rocket", "PoolSize": 0},
            {"Type": "GRENADE", "Template": "grenade", "PoolSize": 0},
            {"Type": "FLARE", "Template": "flare", "PoolSize": 0},
            {"Type": "BOMBING_RUN", "Template": "bomber", "PoolSize": 0},
            {"Type": "BOMBING_RUN_BOMB", "Template": "bomb", "PoolSize": 0},
            {"Type": "TANK_EXPLOSION", "Template": "effect", "PoolSize": 0},
            {"Type": "EXPLOSION_TRIGGER", "Template": "blast", "PoolSize": 0},
            {"Type": "ROCKET_EXPLOSION", "Template": "effect", "PoolSize": 0}]})");
        m_SecondaryPool = CreateObjectPool("SecondaryPools", list);
    }

    // The active objects of a pool type, in pool order.
    std::vector<engine::Object*> Active(Enums::eObjectType type) const {
        std::vector<engine::Object*> found;
        engine::Transform* holder = m_SecondaryPool->m_Pool.Holder(type);
        if (!holder) return found;
        for (engine::Transform* child : holder->Children())
            if (child->GetObject().ActiveSelf()) found.push_back(&child->GetObject());
        return found;
    }

    cObjectDataManager* m_SecondaryPool = nullptr;
};

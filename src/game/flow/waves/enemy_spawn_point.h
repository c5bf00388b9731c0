// A marker in a stage scene: which enemy kinds may appear here, over how
// large an area, and the area in front of it they head for. Formation
// spawns spread a burst evenly over the depth of both areas.
#pragma once

#include <vector>

#include "engine/base/math.h"
#include "engine/scene/component.h"
#include "game/common/enemy_type.h"

namespace engine {
template <typename T>
class Fields;
}

// A box given by its centre and full size.
struct sBounds {
    static void Describe(engine::Fields<sBounds>& fields);
    engine::Vec3 center{0, 0, 0};
    engine::Vec3 size{12, 0.5f, 10};
};

class cEnemySpawnPoint : public engine::Component {
    ENGINE_COMPONENT(cEnemySpawnPoint)
public:
    static void Describe(engine::Fields<cEnemySpawnPoint>& fields);

    bool CanEnemySpawn(Enums::eEnemyType enemyType) const;
    float GetSpawnX() const;
    float GetSpawnY() const;
    float GetSpawnZ() const;
    float GetSpawnZFormation(int index, int total) const;
    float GetTargetX() const;
    float GetTargetY() const;
    float GetTargetZ() const;
    float GetTargetZFormation(int index, int total) const;

    // Where along a formation of `total` the one at `index` stands: 0 near, 1 far.
    static float FormationFraction(int index, int total);

    std::vector<Enums::eEnemyType> m_EnemiesTypes;
    engine::Vec2 m_SpawnArea{10, 4};  // width along x, depth along z
    sBounds m_TargetArea;             // centre relative to the point
    int m_Weighting = 1;

private:
    engine::Vec3 Position() const;
};

// The same kind of marker for pickups; nothing places pickups by it.
class cPickupSpawnPoint : public engine::Component {
    ENGINE_COMPONENT(cPickupSpawnPoint)
public:
    static void Describe(engine::Fields<cPickupSpawnPoint>& fields);

    float GetSpawnX() const;
    float GetSpawnY() const;
    float GetSpawnZ() const;
    engine::Vec3 GetSpawnPosition() const;

    engine::Vec2 m_SpawnArea{10, 4};
    int m_Weighting = 1;
};

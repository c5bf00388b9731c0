/*
 * Turns authored areas around a spawn point into positions for enemies and pickups. Enemies get a
 * place to appear and a target to head for, either scattered at random or spaced evenly along z by
 * their index in a formation. Offsets are added along the world axes, so rotating a point does not
 * turn its areas. The random getters draw anew on each call, so a caller that needs a stable
 * position must keep the result.
 */
#include "game/flow/waves/enemy_spawn_point.h"

#include <algorithm>

#include "engine/base/random.h"
#include "engine/content/fields.h"
#include "engine/content/templates.h"
#include "engine/scene/transform.h"

ENGINE_REGISTER_COMPONENT(cEnemySpawnPoint)
ENGINE_REGISTER_COMPONENT(cPickupSpawnPoint)

namespace {
// Uniform in [-half, half] from the global source.
float Spread(float full) { return engine::random::Range(-full / 2, full / 2); }
}  // namespace

void sBounds::Describe(engine::Fields<sBounds>& fields) {
    fields.Add("center", &sBounds::center);
    fields.Add("size", &sBounds::size);
}

void cEnemySpawnPoint::Describe(engine::Fields<cEnemySpawnPoint>& fields) {
    fields.Add("m_EnemiesTypes", &cEnemySpawnPoint::m_EnemiesTypes);
    fields.Add("m_SpawnArea", &cEnemySpawnPoint::m_SpawnArea);
    fields.Add("m_TargetArea", &cEnemySpawnPoint::m_TargetArea);
    fields.Add("m_Weighting", &cEnemySpawnPoint::m_Weighting);
}

engine::Vec3 cEnemySpawnPoint::Position() const { return GetTransform().Position(); }

bool cEnemySpawnPoint::CanEnemySpawn(Enums::eEnemyType enemyType) const {
    return std::find(m_EnemiesTypes.begin(), m_EnemiesTypes.end(), enemyType) != m_EnemiesTypes.end();
}

// Spaces members from 0 to 1: five of them get 0, 0.25, 0.5, 0.75 and 1. A lone member takes the
// middle, which also avoids dividing by zero, and an index past the end stays at 1.
float cEnemySpawnPoint::FormationFraction(int index, int total) {
    if (total == 1) return 0.5f;
    return std::clamp(float(index) / float(total - 1), 0.0f, 1.0f);
}

float cEnemySpawnPoint::GetSpawnX() const { return Position().x + Spread(m_SpawnArea.x); }
float cEnemySpawnPoint::GetSpawnY() const { return Position().y; }
// The spawn area is flat: its y is the depth along world z, not a height.
float cEnemySpawnPoint::GetSpawnZ() const { return Position().z + Spread(m_SpawnArea.y); }

// With a depth of 8, five members stand at -4, -2, 0, 2 and 4 from the point.
float cEnemySpawnPoint::GetSpawnZFormation(int index, int total) const {
    const float half = m_SpawnArea.y / 2;
    return Position().z + engine::math::LerpUnclamped(-half, half, FormationFraction(index, total));
}

float cEnemySpawnPoint::GetTargetX() const {
    return Position().x + m_TargetArea.center.x + Spread(m_TargetArea.size.x);
}
// Height is not random: it is the top of the target box. A point at 0 with centre 1 and size 2
// gives 2.
float cEnemySpawnPoint::GetTargetY() const { return Position().y + m_TargetArea.center.y + m_TargetArea.size.y / 2; }
float cEnemySpawnPoint::GetTargetZ() const {
    return Position().z + m_TargetArea.center.z + Spread(m_TargetArea.size.z);
}

// Uses the same fraction as the spawn side, so members keep their order along z on the way from
// spawn to target.
float cEnemySpawnPoint::GetTargetZFormation(int index, int total) const {
    const float half = m_TargetArea.size.z / 2;
    return Position().z + m_TargetArea.center.z +
           engine::math::LerpUnclamped(-half, half, FormationFraction(index, total));
}

void cPickupSpawnPoint::Describe(engine::Fields<cPickupSpawnPoint>& fields) {
    fields.Add("m_SpawnArea", &cPickupSpawnPoint::m_SpawnArea);
    fields.Add("m_Weighting", &cPickupSpawnPoint::m_Weighting);
}

float cPickupSpawnPoint::GetSpawnX() const { return GetTransform().Position().x + Spread(m_SpawnArea.x); }
float cPickupSpawnPoint::GetSpawnY() const { return GetTransform().Position().y; }
float cPickupSpawnPoint::GetSpawnZ() const { return GetTransform().Position().z + Spread(m_SpawnArea.y); }

// Draws x and z once each and returns them together; calling the single getters afterwards would
// give a different point.
engine::Vec3 cPickupSpawnPoint::GetSpawnPosition() const {
    const float x = GetSpawnX();
    const float y = GetSpawnY();
    const float z = GetSpawnZ();
    return {x, y, z};
}

// One wave as the designer describes it: the enemy entries it spawns, how
// many of each, how fast, and how much of it must die before the next wave
// starts. Shared by every stage that lists it.
#pragma once

#include <string>
#include <vector>

#include "engine/base/curve.h"
#include "engine/base/math.h"
#include "engine/content/assets.h"
#include "engine/content/fields.h"
#include "game/common/curve_field.h"
#include "game/common/enemy_type.h"
#include "game/common/special_wave_type.h"

class cWaveData : public engine::DataAsset {
    ENGINE_DATA_ASSET(cWaveData)
public:
    // One kind of enemy in the wave.
    struct sWaveEnemy {
        static void Describe(engine::Fields<sWaveEnemy>& fields);
        // The cap at the save's difficulty level, to the nearest whole
        // number (halves to even); 0 or less means no cap.
        int GetMaxSpawnCount() const;

        Enums::eEnemyType EnemyType = Enums::eEnemyType::BASIC;
        engine::IVec2 SpawnCount{1, 1};  // inclusive
        engine::Curve m_MaxSpawnCount;   // over the difficulty level
        bool Unlimited = false;
        engine::Vec2 InitialSpawnDelay{0, 0};  // s
        engine::Vec2 SpawnRate{1, 1};          // spawns per second
        float MaxSpawnRate = 0;                // 0: no cap
        engine::IVec2 CountPerSpawn{1, 1};     // inclusive
    };

    static void Describe(engine::Fields<cWaveData>& fields);

    // The killed share at which the next wave may start, rolled anew on
    // each call between WavePassedThreshold.x and the limit curve.
    float GetWavePassedThreshold();
    bool ContainsEnemy(int enemy) const;

    std::vector<sWaveEnemy> WaveEnemies;
    engine::Vec2 WavePassedThreshold{0.5f, 0.8f};  // only x is read
    engine::Curve m_WavePassedMaxLimitCurve;
    Enums::eSpecialWaveType m_SpecialWaveType = Enums::eSpecialWaveType::NONE;
};

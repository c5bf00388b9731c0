// One level as the designer describes it: its type, how many stages it
// plays, the stage data they are drawn from, per-stage difficulty and the
// pickup timers. Shared by every play of every mission that lists it.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/math.h"
#include "engine/content/assets.h"
#include "engine/content/fields.h"
#include "game/common/level_type.h"
#include "game/flow/stages/stage_data.h"

// How hard each stage of a level pushes: factors on the wave count, the
// soldiers per wave and their spawn rate.
struct sStageDifficulty {
    static void Describe(engine::Fields<sStageDifficulty>& fields);
    float WaveCountMultiplier = 1;
    float SpawnCountMultiplier = 1;
    float SpawnRateMultiplier = 1;
};

class cLevelData : public engine::DataAsset {
    ENGINE_DATA_ASSET(cLevelData)
public:
    static void Describe(engine::Fields<cLevelData>& fields);

    Enums::eLevelType m_LevelType = Enums::eLevelType::NORMAL;
    bool Onboarding = false;         // every stage data in order, no rolls
    engine::IVec2 StageCount{1, 2};  // drawn inclusively
    std::vector<engine::DataRef<cStageData>> Stages;
    std::vector<sStageDifficulty> m_StageDifficultyLevels;
    engine::Vec2 PickupSpawnTime{0, 0};  // s
    engine::Vec2 PickupFireBulletsSpawnTime{6, 12};
    engine::Vec2 PickupGrenadeBoxSpawnTime{999, 999};
    float EmptyObstacleChance = 0.25f;
    std::string m_LevelTitle;  // the catalogue entry's title, written on each lookup
};

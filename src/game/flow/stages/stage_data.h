// One stage as the designer describes it: its waves (regular, last and
// special), whether they play in list order, and a forced obstacle set.
#pragma once

#include <string>
#include <vector>

#include "engine/base/math.h"
#include "engine/content/assets.h"
#include "engine/content/fields.h"
#include "engine/content/templates.h"
#include "game/common/special_wave_type.h"
#include "game/flow/waves/wave_data.h"

// One variant of a special wave: the waves it plays, in order.
struct sSpecialWaves {
    static void Describe(engine::Fields<sSpecialWaves>& fields);
    std::vector<engine::DataRef<cWaveData>> SpecialWaves;
};

// The variants a stage offers for one kind of special wave.
struct sSpecialWaveSet {
    static void Describe(engine::Fields<sSpecialWaveSet>& fields);
    Enums::eSpecialWaveType SpecialWaveType = Enums::eSpecialWaveType::NONE;
    std::vector<sSpecialWaves> SpecialWavesSets;
};

class cStageData : public engine::DataAsset {
    ENGINE_DATA_ASSET(cStageData)
public:
    static void Describe(engine::Fields<cStageData>& fields);

    bool m_ForceStageScene = false;
    std::string m_ForceStageSceneName;
    bool Onboarding = false;        // waves in list order, one per entry
    engine::IVec2 WaveCount{1, 2};  // before the difficulty factor
    std::vector<engine::DataRef<cWaveData>> Waves;
    engine::DataRef<cWaveData> LastWave;
    std::vector<sSpecialWaveSet> SpecialWaves;
    bool ForceObstacleSet = false;
    engine::TemplateRef ObstacleSet;
    engine::TemplateRef ObstacleSet_DestructibleAB;
};

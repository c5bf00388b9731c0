// One row of the race's placing and reward lists: the place, the member's
// portrait, the share of the bank that place wins and the amount.
#pragma once

#include <string>

#include "engine/content/fields.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class Text;
}
class cHeadshotEventPortrait;

class cHeadshotRewardLevelCell : public engine::Component {
    ENGINE_COMPONENT(cHeadshotRewardLevelCell)
public:
    static void Describe(engine::Fields<cHeadshotRewardLevelCell>& fields);

    void Setup(int level, float percent);
    void SetPortraitSprite(const std::string& sprite);
    void UpdateData(int prize, bool isPlayerLevel);

    engine::Ref<engine::Text> levelLabel;
    engine::Ref<engine::Object> playerIndicatorGO;
    engine::Ref<cHeadshotEventPortrait> portrait;
    engine::Ref<engine::Text> percentLabel;
    engine::Ref<engine::Text> prizeLabel;
};

// "{0}%" as a plain number: 10, 9, 1.5, 0.5.
std::string FormatPercent(float percent);

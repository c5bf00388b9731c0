// One row of the race ladder: the level number, the rank icon, the gold
// skull that grows stronger towards the top, the player's highlight, and the
// strip that holds the portraits standing in this level.
#pragma once

#include <string>
#include <vector>

#include "engine/base/math.h"
#include "engine/content/fields.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "game/common/headshot_event_rank.h"

namespace engine {
class Image;
class Text;
class RectTransform;
}  // namespace engine

class cHeadshotLevelCell : public engine::Component {
    ENGINE_COMPONENT(cHeadshotLevelCell)
public:
    static void Describe(engine::Fields<cHeadshotLevelCell>& fields);

    void Setup(int level);
    void SetRankIcon(Enums::eHeadshotEventLevelRank rank);
    void SetPlayerIndicatorActive(bool active);

    engine::RectTransform* PortraitsContainer() const;

    engine::Ref<engine::RectTransform> portraitsContainer;
    engine::Ref<engine::Text> levelLabel;
    engine::Ref<engine::Image> rankImage;
    engine::Ref<engine::Object> playerIndicatorGO;
    std::vector<std::string> rankSprites;  // by rank: LOCKED, GOLD, SILVER, BRONZE, WOOD
    engine::Ref<engine::Image> goldSkullImage;
    engine::Vec2 goldSkullAlpha{0.1f, 1};
};

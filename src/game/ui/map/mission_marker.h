// One mission on the chapter map: its number, an icon for its level type,
// and whether it is done, next or locked. The next one carries the play
// button that starts loading the level.
#pragma once

#include <string>

#include "engine/content/fields.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "game/common/level_type.h"

namespace engine {
class RectTransform;
class Image;
class Text;
class Button;
}  // namespace engine

class cMissionMarker : public engine::Component {
    ENGINE_COMPONENT(cMissionMarker)
public:
    ENGINE_NESTED_ENUM(eStatus, LOCKED = 0, COMPLETED = 1, ACTIVE = 2)

    struct cState {
        static void Describe(engine::Fields<cState>& fields);
        engine::Ref<engine::Object> m_Holder;
        engine::Ref<engine::Image> m_Icon;
        engine::Ref<engine::Text> m_LevelText;
        engine::Ref<engine::RectTransform> m_PathIn;
        engine::Ref<engine::RectTransform> m_PathOut;
    };

    static void Describe(engine::Fields<cMissionMarker>& fields);

    void Initialise(bool used, Enums::eLevelType levelType, eStatus status, int levelNumber);
    engine::RectTransform* GetPathIn() const;
    engine::RectTransform* GetPathOut() const;
    const std::string& GetMissionSprite(Enums::eLevelType levelType) const;
    void PlayButtonPressed();
    // The "PLAY" badge sits beside the pin on the side facing the middle of
    // the map, so that it is never under the upgrade card at the edge.
    void FaceBadgeInward(bool markerOnTheRight);

    eStatus m_Status = eStatus::LOCKED;
    engine::Ref<engine::RectTransform> m_RectTransform;
    std::string m_StandardIcon, m_CoverIcon, m_SniperIcon, m_ChopperIcon, m_ConvoyIcon, m_CarChaseIcon, m_BossIcon,
        m_BaseAssaultIcon, m_AirFightIcon;
    cState m_StateCompleted;
    cState m_StateActive;
    cState m_StateLocked;
    engine::Ref<engine::Button> m_PlayButton;
    engine::Ref<engine::Text> m_LevelNumberText;

private:
    void OnCreate() override;
    const cState& Current() const;
};

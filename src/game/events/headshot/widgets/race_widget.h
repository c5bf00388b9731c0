// The map's race widget while the player races: a tab that slides open a
// panel with the player's ladder row, the rivals standing on the same level
// and the time left. A tap opens the ladder, or the reward page once the
// race has ended.
#pragma once

#include <optional>
#include <vector>

#include "engine/content/fields.h"
#include "engine/content/templates.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/tween/tween.h"
#include "game/core/save/headshot_event_records.h"
#include "game/ui/pages/page_interfaces.h"

namespace engine {
class Button;
class RectTransform;
class Text;
}  // namespace engine
class cHeadshotLevelCell;
class cHeadshotEventPortrait;

class cHeadshotEventRaceWidget : public engine::Component, public IRefresh {
    ENGINE_COMPONENT(cHeadshotEventRaceWidget)
public:
    static constexpr int kStartPortraits = 10;

    struct BotDisplayData {
        SaveData::HeadshotEventBotData data;
        float percent = 0;   // how far the bot has filled the level, 0..1
        int displayPos = 0;  // place among all members, from 1
    };

    static void Describe(engine::Fields<cHeadshotEventRaceWidget>& fields);

    void OnRefresh() override { UpdateLevelCell(); }
    void OnShowClick();
    void OnHideClick();
    void OnOpenClick();
    void UpdateLevelCell();
    void UpdateTimer();

    int VisibleBotPortraits() const;
    int CreatedBotPortraits() const { return static_cast<int>(_botPortraits.size()); }
    cHeadshotEventPortrait* PlayerPortrait() const;

    engine::Ref<engine::Text> timerLabel;
    engine::Ref<engine::Button> showButton;
    engine::Ref<engine::Button> hideButton;
    engine::Ref<engine::Button> openScreenButton;
    engine::Ref<cHeadshotLevelCell> levelCell;
    engine::TemplateRef portraitPrefab;
    engine::Ref<engine::Object> openedGO;
    engine::Ref<engine::Object> closedGO;
    engine::Ref<engine::RectTransform> openedRectTransform;
    float showPosX = 0;
    float hidePosX = 0;
    float showDuration = 0.3f;  // seconds

private:
    void OnCreate() override;
    void OnActivate() override;
    void OnFrame() override { UpdateTimer(); }
    void Awake();
    cHeadshotEventPortrait* NewBotPortrait();
    void Slide(std::optional<float> fromX, float toX, engine::Object* hideAtEnd);

    engine::Ref<cHeadshotEventPortrait> _playerPortrait;
    std::vector<engine::Ref<cHeadshotEventPortrait>> _botPortraits;
    float _portraitsContainerWidth = 0;
    bool _isAwaken = false;
    engine::Tween _slide;
};

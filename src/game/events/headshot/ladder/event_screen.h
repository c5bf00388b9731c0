// The race ladder page: one row per level, level 1 at the bottom, with every
// member's portrait standing in its level at a distance that shows its medals
// within it. Each showing settles what happened since the last: cached medals
// are applied, completed levels pay into the bank and the player's cash, and
// the portraits climb while the bank counts up and medals rain.
#pragma once

#include <functional>
#include <map>
#include <vector>

#include "engine/content/fields.h"
#include "engine/content/templates.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween.h"
#include "game/ui/pages/page_interfaces.h"

namespace engine {
class Button;
class RectTransform;
class ScrollRect;
class Text;
}  // namespace engine
namespace SaveData {
struct HeadshotEventMemberData;
}
class cHeadshotLevelCell;
class cHeadshotEventPortrait;
class cHeadshotEventMedalShower;

class cHeadshotEventScreen : public engine::Component, public IAwake, public IShowUI {
    ENGINE_COMPONENT(cHeadshotEventScreen)
public:
    static void Describe(engine::Fields<cHeadshotEventScreen>& fields);

    void OnAwake() override;
    void OnStartShowing() override;
    void OnHide() override;

    void OnCloseClick();
    void OnTutorialClick();
    void OnPlacingClick();

    void CreateTable();
    void AnimateProgress();
    void UpdateTotalPrize(int prize);
    void SortPortraits();
    void UpdateRanks();
    void FollowPlayerLevelCell(bool animated);
    void UpdateTimer();

    bool IsAnimating() const { return _isAnimating; }
    const std::vector<engine::Ref<cHeadshotLevelCell>>& LevelCells() const { return _levelCells; }
    cHeadshotEventPortrait* PlayerPortrait() const;
    cHeadshotEventPortrait* BotPortrait(int id) const;
    cHeadshotLevelCell* PlayerLevelCell() const;

    engine::TemplateRef cellPrefab;
    engine::TemplateRef portraitPrefab;
    float globalDelay = 0.5f;               // seconds
    float playerPortraitLevelDuration = 1;  // seconds a row
    float botPortraitLevelDuration = 0.5f;  // seconds a row
    float botMoveDelay = 0.002f;            // seconds per bot id
    engine::Ease botMoveEase = engine::Ease::InOutCubic;
    float playerCellFollowDuration = 0.25f;  // seconds
    float levelCellHeight = 160;
    float levelCellSpacing = 10;
    engine::Ref<engine::RectTransform> cellsContainer;
    engine::Ref<engine::ScrollRect> scrollRect;
    engine::Ref<engine::Text> totalPrizeLabel;
    engine::Ref<engine::Text> timerLabel;
    engine::Ref<engine::Button> closeButton;
    engine::Ref<engine::Button> tutorialButton;
    engine::Ref<engine::Button> placingButton;
    engine::Ref<cHeadshotEventMedalShower> medalShower;

private:
    void OnFrame() override;
    void OnLateFrame() override;
    void OnDeactivate() override;

    engine::Sequence ProcessEventMember(SaveData::HeadshotEventMemberData& member, cHeadshotEventPortrait* portrait,
                                        float fullLevelDuration, bool isPlayer, int id, int& addingPrize,
                                        int& addingBucks);
    engine::Sequence AnimatePortrait(cHeadshotEventPortrait* portrait, int oldMedals, int targetMedalsTotal,
                                     float fullLevelDuration, bool isPlayer, float delay);
    engine::Sequence AnimatePortraitPosition(cHeadshotEventPortrait* portrait, float from, float to, float fullDuration,
                                             std::function<void()> onComplete);
    void SetPortraitPosition(cHeadshotEventPortrait* portrait, int medals, bool isPlayer);
    void OnLevelCompleted(cHeadshotEventPortrait* portrait, int level, bool isPlayer);
    void MovePortraitToCell(cHeadshotEventPortrait* portrait, int cellIndex);
    void RebuildPortraitsIfNeeded();
    void CreatePortraits();
    int CellIndexOf(const cHeadshotLevelCell* cell) const;

    std::vector<engine::Ref<cHeadshotLevelCell>> _levelCells;  // index 0 = level 1
    std::map<int, engine::Ref<cHeadshotEventPortrait>> _botPortraits;
    engine::Ref<cHeadshotEventPortrait> _playerPortrait;
    engine::Ref<engine::RectTransform> _playerPortraitTrans;
    engine::Ref<cHeadshotLevelCell> _playerLevelCell;
    int _playerFollowedCellIndex = -1;
    float _portraitsContainerWidth = 0;
    bool _isAnimating = false;
    engine::Sequence _progressSequence;
    engine::Tween _followPlayerTween;
    int _framesBeforeClimb = 0;    // the climb starts one frame after a showing
    size_t _portraitBotCount = 0;  // saved bots when the portraits were made
};

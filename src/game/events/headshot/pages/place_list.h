// What the placing and reward pages share: a list of rows, one per race
// member, filled by place with the share of the bank each place wins, and
// scrolled to the player's row one frame after showing.
#pragma once

#include <vector>

#include "engine/content/fields.h"
#include "engine/content/templates.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "game/ui/pages/page_interfaces.h"

namespace engine {
class Button;
class RectTransform;
class ScrollRect;
class Text;
}  // namespace engine
class cHeadshotRewardLevelCell;

class cHeadshotPlaceList : public engine::Component, public IAwake, public IShowUI {
public:
    void OnAwake() override;
    void OnStartShowing() override;
    void OnHide() override {}

    void CreateTable();
    // Fills the rows; returns the player's row index.
    int UpdateTable();
    // The scroll position that brings the row at index into view.
    float ScrollPositionFor(int index) const;
    const std::vector<engine::Ref<cHeadshotRewardLevelCell>>& LevelCells() const { return _levelCells; }

    engine::TemplateRef cellPrefab;
    float levelCellHeight = 160;
    float levelCellSpacing = 10;
    engine::Ref<engine::RectTransform> cellsContainer;
    engine::Ref<engine::Text> totalPrizeLabel;
    engine::Ref<engine::ScrollRect> scrollRect;

protected:
    template <typename T>
    static void DescribeList(engine::Fields<T>& fields);
    // The reward page ranks by total medals; the placing page by applied
    // medals alone, leaving out those not yet shown on the ladder.
    virtual bool RanksByTotal() const = 0;
    virtual engine::Button* ActionButton() const = 0;
    virtual void OnAction() = 0;
    virtual void OnPlayerPlace(int /*place*/) {}

    // Scrolls to the player's row one frame after the page shows.
    void UpdateCor(int index);

    void OnFrame() override;

private:
    std::vector<engine::Ref<cHeadshotRewardLevelCell>> _levelCells;  // place 1 first
    int _scrollIndex = 0;
    int _framesBeforeScroll = 0;
};

// The placing page, opened from the ladder during the race.
class cHeadshotEventInfoScreen : public cHeadshotPlaceList {
    ENGINE_COMPONENT(cHeadshotEventInfoScreen)
public:
    static void Describe(engine::Fields<cHeadshotEventInfoScreen>& fields);
    void OnCloseClick();

    engine::Ref<engine::Button> closeButton;

protected:
    bool RanksByTotal() const override { return false; }
    engine::Button* ActionButton() const override;
    void OnAction() override { OnCloseClick(); }
};

// The reward page, after the race, whose claim pays the player's place.
class cHeadshotEventRewardScreen : public cHeadshotPlaceList {
    ENGINE_COMPONENT(cHeadshotEventRewardScreen)
public:
    static void Describe(engine::Fields<cHeadshotEventRewardScreen>& fields);
    void OnClaimClick();
    int PlayerPlace() const { return _playerPlace; }

    engine::Ref<engine::Button> claimButton;

protected:
    bool RanksByTotal() const override { return true; }
    engine::Button* ActionButton() const override;
    void OnAction() override { OnClaimClick(); }
    void OnPlayerPlace(int place) override { _playerPlace = place; }

private:
    int _playerPlace = 1;
};

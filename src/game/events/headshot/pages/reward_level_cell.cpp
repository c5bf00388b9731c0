/*
 * Writes the texts, portrait and player marks of a single row. The list calls Setup once when it
 * creates the row, then SetPortraitSprite and UpdateData on each show, since another member may
 * have taken the place.
 */
#include "game/events/headshot/pages/reward_level_cell.h"

#include "engine/base/format.h"
#include "engine/canvas/text.h"
#include "engine/content/templates.h"
#include "engine/scene/object.h"
#include "game/events/headshot/ladder/event_portrait.h"

ENGINE_REGISTER_COMPONENT(cHeadshotRewardLevelCell)

using C = cHeadshotRewardLevelCell;

void cHeadshotRewardLevelCell::Describe(engine::Fields<cHeadshotRewardLevelCell>& fields) {
    fields.Add("levelLabel", &C::levelLabel);
    fields.Add("playerIndicatorGO", &C::playerIndicatorGO);
    fields.Add("portrait", &C::portrait).Required();
    fields.Add("percentLabel", &C::percentLabel);
    fields.Add("prizeLabel", &C::prizeLabel);
}

// Expects a value already in percent: 10 gives "10%", while the fraction 0.1 would give "0.1%".
std::string FormatPercent(float percent) { return engine::Format("{0}%", percent); }

void cHeadshotRewardLevelCell::Setup(int level, float percent) {
    if (engine::Text* label = levelLabel.Get()) label->SetText(engine::Format("{0}", level));
    if (engine::Text* label = percentLabel.Get()) label->SetText(FormatPercent(percent));
}

void cHeadshotRewardLevelCell::SetPortraitSprite(const std::string& sprite) {
    if (cHeadshotEventPortrait* p = portrait.Get()) p->SetSprite(sprite);
}

void cHeadshotRewardLevelCell::UpdateData(int prize, bool isPlayerLevel) {
    if (engine::Text* label = prizeLabel.Get()) label->SetText(engine::Format("<sprite name=\"cash\">{0}", prize));
    // The flag is written for bots as well, because rows are reused: a row that held the player on
    // the last show must lose both marks.
    if (engine::Object* indicator = playerIndicatorGO.Get()) indicator->SetActive(isPlayerLevel);
    if (cHeadshotEventPortrait* p = portrait.Get()) p->SetPositionHolderActive(isPlayerLevel);
}

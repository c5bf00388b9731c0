#include "game/events/leagues/pages/league_reward_pages.h"

#include "engine/canvas/button.h"
#include "engine/canvas/image.h"
#include "engine/canvas/input_field.h"
#include "engine/canvas/text.h"
#include "engine/content/templates.h"

ENGINE_REGISTER_COMPONENT(cLeagueCollectRewardScreen)
ENGINE_REGISTER_COMPONENT(cFlagSelectionScreen)
ENGINE_REGISTER_COMPONENT(cPlayerNameInput)

using R = cLeagueCollectRewardScreen;

void cLeagueCollectRewardScreen::Describe(engine::Fields<cLeagueCollectRewardScreen>& fields) {
    fields.Add("m_ClaimButton", &R::m_ClaimButton).Required();
    fields.Add("m_RvClaimButton", &R::m_RvClaimButton).Required();
    fields.Add("m_AmountText", &R::m_AmountText);
    fields.Add("m_RvAmountText", &R::m_RvAmountText);
    fields.Add("m_Icon", &R::m_Icon);
    fields.Add("m_RvIcon", &R::m_RvIcon);
}

void cFlagSelectionScreen::Describe(engine::Fields<cFlagSelectionScreen>& fields) {
    fields.Add("m_BackButton", &cFlagSelectionScreen::m_BackButton).Required();
    fields.Add("m_FlagHolder", &cFlagSelectionScreen::m_FlagHolder).Required();
    fields.Add("m_FlagPrefab", &cFlagSelectionScreen::m_FlagPrefab).Required();
    fields.Add("m_Selection", &cFlagSelectionScreen::m_Selection).Required();
}

void cPlayerNameInput::Describe(engine::Fields<cPlayerNameInput>&) {}

void cLeagueCollectRewardScreen::OnAwake() {}                             // SKELETON
void cLeagueCollectRewardScreen::OnStartShowing() {}                      // SKELETON
void cLeagueCollectRewardScreen::ClaimButtonPressed() {}                  // SKELETON
void cLeagueCollectRewardScreen::ClaimRvButtonPressed() {}                // SKELETON
void cLeagueCollectRewardScreen::OnVideoFinished(bool) {}                 // SKELETON
void cFlagSelectionScreen::OnAwake() {}                                   // SKELETON
void cFlagSelectionScreen::OnActivate() {}                                // SKELETON
void cFlagSelectionScreen::BuildFlags() {}                                // SKELETON
void cFlagSelectionScreen::FlagButtonPressed(int, engine::Transform&) {}  // SKELETON
void cFlagSelectionScreen::BackButtonPressed() {}                         // SKELETON
void cPlayerNameInput::OnActivate() {}                                    // SKELETON
void cPlayerNameInput::OnEndEdit(const std::string&) {}                   // SKELETON

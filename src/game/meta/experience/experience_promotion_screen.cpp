/*
 * Shows the rank reached at m_ClaimedExpLevel beside the one before it, and lets the player
 * continue after a short wait. The claimed level has to be set before the page is shown, since
 * OnStartShowing reads it to fill the name and the icons.
 */
#include "game/meta/experience/experience_promotion_screen.h"

#include "engine/canvas/button.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "engine/content/templates.h"
#include "engine/scene/time.h"
#include "game/core/core.h"
#include "game/meta/meta.h"
#include "game/meta/meta_pages.h"

ENGINE_REGISTER_COMPONENT(cExperiencePromotionScreen)

void cExperiencePromotionScreen::Describe(engine::Fields<cExperiencePromotionScreen>& fields) {
    using C = cExperiencePromotionScreen;
    fields.Add("m_PreviousRankIcon", &C::m_PreviousRankIcon);
    fields.Add("m_CurrentRankIcon", &C::m_CurrentRankIcon);
    fields.Add("m_RankName", &C::m_RankName);
    fields.Add("m_ContinueButton", &C::m_ContinueButton);
    fields.Add("m_InputDelay", &C::m_InputDelay);
}

void cExperiencePromotionScreen::OnCreate() {
    // Guards against a second handler, which would run the continue action twice per click.
    if (m_Wired) return;
    m_Wired = true;
    if (auto* button = m_ContinueButton.Get()) button->OnClick().Add([this] { ContinueButtonPressed(); });
}

void cExperiencePromotionScreen::OnStartShowing() {
    // Restarts the one-second wait on each showing, replacing any value the field had before, and
    // does so even when the early return below is taken.
    m_InputDelay = 1;
    const cMeta* meta = Core::Meta.Get();
    if (!meta) return;
    const cSettingsExperienceSystem& exp = meta->m_ExpSystem;
    const std::string* rank = exp.TryGetExpRankName(m_ClaimedExpLevel);
    // A missing or empty name clears the text, so no name from an earlier showing remains.
    meta_pages::SetText(m_RankName, rank && !rank->empty() ? meta_pages::RankName(*rank) : std::string());
    if (auto* icon = m_CurrentRankIcon.Get()) icon->SetOverrideSprite(exp.GetRankIcon(m_ClaimedExpLevel));
    if (auto* icon = m_PreviousRankIcon.Get()) icon->SetOverrideSprite(exp.GetRankIcon(m_ClaimedExpLevel - 1));
    sfx::Play(cAudioManager::Sound::EXP_PROMOTION);
}

// Runs on below zero without harm, as only a value above zero blocks the button.
void cExperiencePromotionScreen::OnFrame() { m_InputDelay -= engine::Time::Delta(); }

void cExperiencePromotionScreen::ContinueButtonPressed() {
    if (!meta_pages::CanPressButton() || m_InputDelay > 0) return;
    sfx::Play(cAudioManager::Sound::BUTTON_PRESS);
    meta_pages::HidePage(cPage::ePage::EXPERIENCE_PROMOTION_SCREEN);
}

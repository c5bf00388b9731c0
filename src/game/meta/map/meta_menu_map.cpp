/*
 * Draws the map page's progression button, loadout row and headshot event widgets, and handles
 * their button presses. OnRefresh redraws everything from the current meta, save and AB test
 * state, so the page keeps no copy of its own. The redraw also has an effect beyond drawing: it
 * triggers the payout of banked league or experience XP. Diorama, league and experience are tried
 * in that order, and the shared press handler has to agree with the last two. Listeners are added
 * once and removed when the component is destroyed.
 */
#include "game/meta/map/meta_menu_map.h"

#include "engine/base/format.h"
#include "engine/canvas/button.h"
#include "engine/canvas/image.h"
#include "engine/canvas/layout_group.h"
#include "engine/canvas/text.h"
#include "engine/content/templates.h"
#include "engine/scene/object.h"
#include "game/core/ab/ab_manager.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/core.h"
#include "game/core/save/save_data_manager.h"
#include "game/events/headshot/event_manager.h"
#include "game/events/leagues/pages/league_screen.h"
#include "game/flow/game/game_manager.h"
#include "game/meta/meta.h"
#include "game/meta/upgrades/incremental_upgrade_card.h"
#include "game/ui/pages/ui_manager.h"

ENGINE_REGISTER_COMPONENT(cMetaMenuMap)

void cMetaMenuMap::Describe(engine::Fields<cMetaMenuMap>& fields) {
    using M = cMetaMenuMap;
    fields.Add("m_LoadoutHeaderText", &M::m_LoadoutHeaderText);
    fields.Add("m_LoadoutCards", &M::m_LoadoutCards);
    fields.Add("m_LoadoutCardIsDrone", &M::m_LoadoutCardIsDrone);
    fields.Add("m_DamageIncrementalButton", &M::m_DamageIncrementalButton);
    fields.Add("m_EquipmentBackground", &M::m_EquipmentBackground);
    fields.Add("m_LayoutGroup", &M::m_LayoutGroup);
    fields.Add("m_DamageIncrementalButtonDrone", &M::m_DamageIncrementalButtonDrone);
    fields.Add("m_EquipmentBackgroundDrone", &M::m_EquipmentBackgroundDrone);
    fields.Add("headshotPreviewWidget", &M::headshotPreviewWidget);
    fields.Add("headshotFirstPrestartWidget", &M::headshotFirstPrestartWidget);
    fields.Add("headshotPrestartWidget", &M::headshotPrestartWidget);
    fields.Add("headshotRaceWidget", &M::headshotRaceWidget);
    fields.Add("m_ExpSystemButton", &M::m_ExpSystemButton);
    fields.Add("m_ExpProgressBar", &M::m_ExpProgressBar);
    fields.Add("m_ExpLevelText", &M::m_ExpLevelText);
    fields.Add("m_ExpCTAIcon", &M::m_ExpCTAIcon);
    fields.Add("m_LeagueButton", &M::m_LeagueButton);
    fields.Add("m_LeagueLevelText", &M::m_LeagueLevelText);
    fields.Add("m_LeagueCTAIcon", &M::m_LeagueCTAIcon);
    fields.Add("m_PlayButton", &M::m_PlayButton);
}

namespace {

// Does nothing for an unset reference, so a layout may leave out widgets it does not have.
void ShowObject(const engine::Ref<engine::Object>& object, bool show) {
    if (engine::Object* o = object.Get()) o->SetActive(show);
}

// Switches the whole object that carries the component, so a button disappears together with its
// children instead of just being disabled.
template <typename T>
void ShowOwner(const engine::Ref<T>& component, bool show) {
    if (T* c = component.Get()) c->GetObject().SetActive(show);
}

void PlayPress() { sfx::Play(cAudioManager::Sound::BUTTON_PRESS); }

}  // namespace

// The page object starts inactive, so the slot and the button hooks are set
// at the page's set-up as well as on creation, whichever comes first.
void cMetaMenuMap::OnCreate() { OnAwake(); }

void cMetaMenuMap::OnAwake() {
    // Stands before the guard, so every call points the Core slot at this page again, while the
    // listeners below are added only once.
    Core::MetaMenuMap = this;
    if (m_Hooked) return;
    m_Hooked = true;
    if (engine::Button* exp = m_ExpSystemButton.Get())
        m_ExpListener = exp->OnClick().Add([this] { ExpSystemButtonPressed(); });
    // The league button shares the experience button's handler, which picks the page from the
    // active AB test rather than from the button pressed.
    if (engine::Button* league = m_LeagueButton.Get())
        m_LeagueListener = league->OnClick().Add([this] { ExpSystemButtonPressed(); });
    if (engine::Button* play = m_PlayButton.Get())
        m_PlayListener = play->OnClick().Add([this] { PlayButtonPressed(); });
}

// The listeners capture this, so they have to be taken off before the component goes away;
// otherwise a button that outlives it would call into a destroyed object.
void cMetaMenuMap::OnDestroy() {
    if (engine::Button* exp = m_ExpSystemButton.Get()) exp->OnClick().Remove(m_ExpListener);
    if (engine::Button* league = m_LeagueButton.Get()) league->OnClick().Remove(m_LeagueListener);
    if (engine::Button* play = m_PlayButton.Get()) play->OnClick().Remove(m_PlayListener);
}

void cMetaMenuMap::OnRefresh() {
    RefreshProgressionButton();
    RefreshLoadout();
    RefreshIncrementalUpgradeCard();
    // Runs before the widgets are redrawn, so that they show the event data as this check leaves
    // it.
    if (cEventManager* events = Core::EventManager.Get()) events->CheckEventsData();
    RefreshEventWidgets();
}

// Shows at most one of the two progression buttons. Each branch sets both, because the previous
// redraw may have left the other one on.
void cMetaMenuMap::RefreshProgressionButton() {
    cMeta* meta = Core::Meta.Get();
    cABManager* ab = Core::ABManager.Get();
    if (!meta || !ab) {
        ShowOwner(m_ExpSystemButton, false);
        ShowOwner(m_LeagueButton, false);
        return;
    }
    cSettingsLeagueSystem& league = meta->m_LeagueSystem;
    if (ab->IsDioramaPresent()) {
        ShowOwner(m_ExpSystemButton, false);
        ShowOwner(m_LeagueButton, false);
        // The diorama shows neither button here, yet banked league XP is still paid out from this
        // redraw.
        if (league.IsLeagueSystemAvailable()) league.TryGiveMissionExperience();
    } else if (ab->IsABActive(cABManager::eABs::LEAGUE_SYSTEM)) {
        ShowOwner(m_ExpSystemButton, false);
        const bool available = league.IsLeagueSystemAvailable();
        ShowOwner(m_LeagueButton, available);
        // Until the league is unlocked its button stays hidden and its text, payout and reward
        // icon are left alone.
        if (available) {
            cLeagueScreen* page = Core::LeagueScreen.Get();
            // Shows position 0 when there is no league page to ask.
            if (engine::Text* text = m_LeagueLevelText.Get())
                text->SetText(engine::Format("{0}", page ? page->GetPlayerPosition() : 0));
            league.TryGiveMissionExperience();
            ShowObject(m_LeagueCTAIcon, page && page->IsRewardAvailable());
        }
    } else if (ab->IsABActive(cABManager::eABs::XP_PROMOTION_SYSTEM)) {
        ShowOwner(m_LeagueButton, false);
        cSettingsExperienceSystem& exp = meta->m_ExpSystem;
        // GetUnlockLevel compares with the mission index, so this button appears through mission
        // progress and not through experience level.
        const bool available = exp.IsExpSystemAvailable();
        ShowOwner(m_ExpSystemButton, available);
        if (available) {
            auto* saves = Core::SaveDataManager.Get();
            const int level = saves ? saves->SaveData().m_ExperienceLevel : 0;
            const int earned = saves ? saves->SaveData().m_ExperienceEarned : 0;
            const int required = exp.GetRequiredExperience(level);
            // The share of the level's XP already earned: at level 4 with 50 of 200 the bar stands
            // at 0.25. The test on required prevents a division by zero.
            const float fill =
                level > 0 && required > 0 ? static_cast<float>(earned) / static_cast<float>(required) : 0;
            if (engine::Image* bar = m_ExpProgressBar.Get()) bar->SetFillAmount(fill);
            if (engine::Text* text = m_ExpLevelText.Get()) text->SetText(std::to_string(level));
            // Comes after the bar and level text, which therefore show the values from before this
            // payout. The reward icon is asked for last, because without an icon pool the payout
            // credits the XP at once.
            exp.TryGiveMissionExperience();
            ShowObject(m_ExpCTAIcon, exp.IsExpRewardAvailable());
        }
    } else {
        ShowOwner(m_ExpSystemButton, false);
        ShowOwner(m_LeagueButton, false);
    }
}

void cMetaMenuMap::RefreshLoadout() {
    cMeta* meta = Core::Meta.Get();
    const bool armory = meta && meta->IsArmoryUnlocked();
    const bool droneOn = ABActive(cABManager::eABs::DRONE);
    // The drone layout needs both the armory and the drone test. Exactly one of the two damage
    // buttons is shown in every case, even while the armory is locked.
    const bool drone = armory && droneOn;
    ShowObject(m_DamageIncrementalButton, !drone);
    ShowObject(m_DamageIncrementalButtonDrone, drone);
    // The row's child alignment (middle centre) is authored on the layout group.
    ShowObject(m_LoadoutHeaderText, armory);
    for (size_t i = 0; i < m_LoadoutCards.size(); ++i) {
        // The two lists are matched by index, and a card without an entry counts as an ordinary
        // one. With the armory open and the drone test off, ordinary cards show and drone cards
        // hide; with the armory locked all of them hide.
        const bool isDrone = i < m_LoadoutCardIsDrone.size() && m_LoadoutCardIsDrone[i];
        ShowObject(m_LoadoutCards[i], armory && (!isDrone || droneOn));
    }
    // Only the image component is switched here, not its object. At most one background is drawn,
    // and none while the armory is locked.
    if (engine::Image* background = m_EquipmentBackground.Get()) background->SetEnabled(armory && !drone);
    if (engine::Image* background = m_EquipmentBackgroundDrone.Get()) background->SetEnabled(drone);
}

// Refreshes both variants, including the hidden one, so the card is up to date whichever of them
// RefreshLoadout shows.
void cMetaMenuMap::RefreshIncrementalUpgradeCard() {
    for (const auto* card : {&m_DamageIncrementalButton, &m_DamageIncrementalButtonDrone})
        if (engine::Object* object = card->Get())
            if (auto* upgrade = object->GetComponent<cIncrementalUpgradeCard>()) upgrade->Refresh();
}

void cMetaMenuMap::RefreshEventWidgets() {
    cEventManager* events = Core::EventManager.Get();
    auto* saves = Core::SaveDataManager.Get();
    cHeadshotEventSO* so = events ? events->HeadshotEventSo() : nullptr;
    // With the test off or the event or save data missing, all four widgets are hidden explicitly,
    // since an earlier redraw may have shown one.
    if (!ABActive(cABManager::eABs::HEADSHOT_EVENT) || !so || !saves) {
        for (auto* widget :
             {&headshotPreviewWidget, &headshotFirstPrestartWidget, &headshotPrestartWidget, &headshotRaceWidget})
            ShowObject(*widget, false);
        return;
    }
    const int m = saves->GetMissionIndex();
    const auto& data = so->RuntimeEventData();
    const auto& save = saves->SaveData().headshotEventSaveData;
    // The preview covers the missions from previewLevel up to but not including fromLevel. With 5
    // and 8, missions 5, 6 and 7 show it, and mission 8 is the first that can show the first
    // prestart widget.
    ShowObject(headshotPreviewWidget, data.previewLevel <= m && m < data.fromLevel);
    // Meant for a player who has never played the event; once isPlayedAtLeastOnce is set, only the
    // two widgets below can appear from fromLevel on.
    ShowObject(headshotFirstPrestartWidget, m >= data.fromLevel && !save.eventActive && !save.isPlayedAtLeastOnce);
    // While the event is active, isPlayed separates these two: prestart before playing, the race
    // afterwards. An event that has been played but has no active race shows neither.
    ShowObject(headshotPrestartWidget, save.eventActive && !save.isPlayed);
    ShowObject(headshotRaceWidget, save.eventActive && save.isPlayed && save.raceActive);
}

void cMetaMenuMap::PlayButtonPressed() {
    cUIManager* ui = Core::UIManager.Get();
    // Stops before the sound and the state change when the interface is not taking presses, so a
    // refused press is silent.
    if (!ui || !ui->CanPressButton()) return;
    PlayPress();
    if (cGameManager* game = Core::GameManager.Get()) game->SetState(cGameManager::eState::LOADING_LEVEL);
}

void cMetaMenuMap::ExpSystemButtonPressed() {
    cUIManager* ui = Core::UIManager.Get();
    if (!ui || !ui->CanPressButton()) return;
    // The league is tested first, as the redraw does: with both tests on the
    // league button is the one shown, so it must open the league.
    if (ABActive(cABManager::eABs::LEAGUE_SYSTEM)) {
        PlayPress();
        ui->ShowPage(cPage::ePage::LEAGUE_SCREEN, false);
    } else if (ABActive(cABManager::eABs::XP_PROMOTION_SYSTEM)) {
        // The sound is played inside the branches, so a press with neither test on gives no sound
        // and opens no page.
        PlayPress();
        ui->ShowPage(cPage::ePage::EXPERIENCE_SCREEN, false);
    }
}

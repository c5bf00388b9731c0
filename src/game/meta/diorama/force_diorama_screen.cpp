/*
 * Opens the diorama page when asked to by a global event, and falls back to polling if the moment
 * is wrong. The event handler and the interval both go through TryShowDiorama, which ends the
 * polling once it succeeds.
 */
#include "game/meta/diorama/force_diorama_screen.h"

#include "engine/content/templates.h"
#include "game/core/core.h"
#include "game/core/settings/settings.h"
#include "game/core/time_manager.h"
#include "game/flow/game/game_manager.h"
#include "game/meta/diorama/diorama_screen.h"
#include "game/meta/menu/meta_menu_screen.h"
#include "game/meta/meta_pages.h"

ENGINE_REGISTER_COMPONENT(cForceDioramaScreen)

using P = cPage::ePage;

void cForceDioramaScreen::OnAwake() {
    if (!meta_pages::IsDioramaCohort()) return;
    if (auto* hub = Core::TimeManager.Get()) hub->RegisterEvent(this, Enums::eGlobalEvents::TRY_SHOW_DIORAMA);
}

void cForceDioramaScreen::EventTriggered(Enums::eGlobalEvents type) {
    if (type != Enums::eGlobalEvents::TRY_SHOW_DIORAMA) return;
    const cSettings* settings = Core::Settings.Get();
    if (!settings || !settings->IsDioramaUnlocked() || TryShowDiorama()) return;
    if (auto* hub = Core::TimeManager.Get()) hub->RegisterForIntervals(this);
}

// Returns false, changing nothing, outside the title screen state or while one of the listed pages
// is open. If the diorama is already showing, it skips the opening but still stops the polling and
// hides the transition page.
bool cForceDioramaScreen::TryShowDiorama() {
    auto* game = Core::GameManager.Get();
    if (!game || game->GetState() != cGameManager::eState::TITLE_SCREEN) return false;
    if (!meta_pages::IsPageActive(P::DIORAMA_SCREEN)) {
        for (P page : {P::META_ARMORY_SCREEN, P::META_SHOP_SCREEN, P::ITEM_UNLOCK_SCREEN, P::LOOT_BOX_SCREEN,
                       P::NARRATIVE_SCREEN, P::CARD_INFO_SCREEN, P::SETTINGS_SCREEN, P::LEAGUE_SCREEN})
            if (meta_pages::IsPageActive(page)) return false;
        // Set before the page opens, because BuildDiorama reads it to hide the arrows.
        cDioramaScreen::m_ShowBackButton = true;
        if (auto* menu = Core::MetaMenuScreen.Get()) menu->ButtonPressed(cMetaMenuButton::eTitleButton::DIORAMA);
        meta_pages::HidePage(P::META_MENU_SCREEN);
    }
    if (auto* hub = Core::TimeManager.Get()) hub->RemoveFromIntervals(this);
    meta_pages::HidePage(P::TRANSITION_SCREEN);
    return true;
}

/*
 * Presents one item and then routes the player onward. The item is named by two static fields,
 * which cMeta::WasUpgradeUnlockedNow() fills before the page opens. Showing the page starts a
 * short countdown that each frame reduces, and closing is refused until it has run out.
 */
#include "game/meta/unlock/item_unlock_screen.h"

#include "engine/canvas/button.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "engine/content/templates.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"
#include "game/core/core.h"
#include "game/meta/crates/crate_card.h"
#include "game/meta/diorama/diorama_screen.h"
#include "game/meta/meta.h"
#include "game/meta/meta_pages.h"

ENGINE_REGISTER_COMPONENT(cItemUnlockScreen)

using P = cPage::ePage;

void cItemUnlockScreen::Describe(engine::Fields<cItemUnlockScreen>& fields) {
    fields.Add("m_ItemName", &cItemUnlockScreen::m_ItemName);
    fields.Add("m_TapToContinue", &cItemUnlockScreen::m_TapToContinue);
    fields.Add("m_ItemIcon", &cItemUnlockScreen::m_ItemIcon);
    fields.Add("m_ExitButton", &cItemUnlockScreen::m_ExitButton);
}

void cItemUnlockScreen::OnAwake() {
    if (m_Wired) return;
    m_Wired = true;
    if (auto* button = m_ExitButton.Get()) button->OnClick().Add([this] { ExitButtonPressed(); });
}

void cItemUnlockScreen::OnStartShowing() {
    meta_pages::PlayMapMusic();
    meta_pages::Show(m_TapToContinue, false);
    cMeta* meta = Core::Meta.Get();
    // If no record is found, the icon and name keep what they showed before.
    if (const cMetaUpgrade* record = meta ? meta->TryGetUpgradeData(m_UpgradeType, m_ItemId) : nullptr) {
        if (auto* icon = m_ItemIcon.Get()) icon->SetOverrideSprite(record->m_Icon);
        meta_pages::SetText(m_ItemName, meta_pages::Translate(record->m_Name));
    }
    m_InputDelay = 0.5f;
}

void cItemUnlockScreen::OnFrame() {
    // Unscaled time keeps the countdown running when the game's time scale is 0. The prompt
    // appears once the delay drops below zero, and the IsShown() test keeps it from being shown
    // again each frame.
    m_InputDelay -= engine::Time::UnscaledDelta();
    if (m_InputDelay < 0 && !meta_pages::IsShown(m_TapToContinue)) meta_pages::Show(m_TapToContinue, true);
}

void cItemUnlockScreen::ExitButtonPressed() {
    if (!meta_pages::CanPressButton() || m_InputDelay > 0) return;
    const bool diorama = meta_pages::IsDioramaCohort();
    if (diorama)
        if (auto* page = Core::DioramaScreen.Get()) page->ItemUnlockedClosed();
    meta_pages::HidePage(P::ITEM_UNLOCK_SCREEN);
    cMeta* meta = Core::Meta.Get();
    if (meta) meta->CheckAvailableUpgrades();
    // A diorama cohort with the back button showing opens no further page here. Otherwise the menu
    // is shown before the page that the crate card recorded as its source.
    if (!(diorama && cDioramaScreen::m_ShowBackButton)) {
        // Mission experience for the player and the league is attempted only on the way back to
        // the meta map, after the map screen has been shown.
        if (cCrateCard::m_SourcePage == P::META_MAP_SCREEN) {
            meta_pages::ShowPage(P::MAP_SCREEN, true);
            if (meta) {
                meta->m_ExpSystem.TryGiveMissionExperience();
                meta->m_LeagueSystem.TryGiveMissionExperience();
            }
        }
        meta_pages::ShowPage(P::META_MENU_SCREEN);
        meta_pages::RefreshPage(P::META_MENU_SCREEN);
        meta_pages::ShowPage(cCrateCard::m_SourcePage);
        meta_pages::PlayMapMusic();
    }
    meta_pages::Show(m_TapToContinue, false);
}

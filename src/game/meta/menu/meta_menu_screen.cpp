/*
 * Keeps the meta menu bar in step with the page the player is on. The tabs, the bar's shortcuts
 * and its redraw meet in cCrateCard::m_SourcePage: a tab or shortcut writes it when opening a
 * page, and OnRefresh reads it to choose the active tab. A redraw therefore does more than update
 * texts, as it calls SetActive on the tabs and so shows and hides their pages. The tabs have to be
 * set up before the first redraw, which SetUpTabs ensures from both OnCreate and OnAwake.
 */
#include "game/meta/menu/meta_menu_screen.h"

#include "engine/base/format.h"
#include "engine/canvas/button.h"
#include "engine/canvas/layout_group.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/text.h"
#include "engine/content/templates.h"
#include "engine/scene/object.h"
#include "game/core/ab/ab_manager.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/core.h"
#include "game/core/localization/localization.h"
#include "game/core/save/save_data_manager.h"
#include "game/flow/level/level_manager.h"
#include "game/meta/crates/crate_card.h"
#include "game/meta/meta.h"
#include "game/ui/pages/page_input.h"
#include "game/ui/pages/ui_manager.h"
#include "game/ui/title/title_screen.h"

ENGINE_REGISTER_COMPONENT(cMetaMenuScreen)

void cMetaMenuScreen::Describe(engine::Fields<cMetaMenuScreen>& fields) {
    using S = cMetaMenuScreen;
    fields.Add("m_Buttons", &S::m_Buttons);
    fields.Add("m_LayoutGroup", &S::m_LayoutGroup);
    fields.Add("m_CashText", &S::m_CashText);
    fields.Add("m_GoldText", &S::m_GoldText);
    fields.Add("m_ChapterText", &S::m_ChapterText);
    fields.Add("m_AddCashButton", &S::m_AddCashButton);
    fields.Add("m_AddGoldButton", &S::m_AddGoldButton);
}

using eTitleButton = cMetaMenuButton::eTitleButton;

// The page object starts inactive, so its components are created only when
// it is first shown; the tabs are reset and the shortcuts hooked at the
// page's set-up as well, which comes before any redraw, whichever is first.
void cMetaMenuScreen::OnCreate() { SetUpTabs(); }

void cMetaMenuScreen::SetUpTabs() {
    // Both OnCreate and OnAwake come through here. Without the guard the shortcuts would be hooked
    // twice and one press would run its handler twice.
    if (m_SetUp) return;
    m_SetUp = true;
    for (auto& button : m_Buttons)
        if (cMetaMenuButton* tab = button.Get()) {
            // The order matters: OnAwake may take the tab out of use, and SetActive checks for
            // that.
            tab->OnAwake();
            tab->SetActive(false);
        }
    if (engine::Button* cash = m_AddCashButton.Get())
        m_CashListener = cash->OnClick().Add([this] { AddCashButtonPressed(); });
    if (engine::Button* gold = m_AddGoldButton.Get())
        m_GoldListener = gold->OnClick().Add([this] { AddGoldButtonPressed(); });
}

void cMetaMenuScreen::OnDestroy() {
    if (engine::Button* cash = m_AddCashButton.Get()) cash->OnClick().Remove(m_CashListener);
    if (engine::Button* gold = m_AddGoldButton.Get()) gold->OnClick().Remove(m_GoldListener);
}

void cMetaMenuScreen::OnAwake() {
    SetUpTabs();
    Core::MetaMenuScreen = this;
}

void cMetaMenuScreen::OnStartShowing() {
    if (cAudioManager* audio = Core::AudioManager.Get()) {
        audio->PlayMusic(cAudioManager::Music::MAP, true, 0.5f);
        if (cTitleScreen::m_FirstRun) audio->PlaySound2D(cAudioManager::Sound::TITLE_GAME_START);
    }
    // Cleared after the check above, so later showings of the bar skip the start sound. It is
    // cleared even when there is no audio manager.
    cTitleScreen::m_FirstRun = false;
    OnRefresh();
}

// Pages not named here, the meta map among them, lead to the MAP tab.
eTitleButton cMetaMenuScreen::ActiveTabFromSourcePage() {
    using P = cPage::ePage;
    const P source = cCrateCard::m_SourcePage;
    if (source == P::META_ARMORY_SCREEN || source == P::MULTIPLE_HELPERS_ARMORY_SCREEN) return eTitleButton::ARMORY;
    if (source == P::META_SHOP_SCREEN) return eTitleButton::SHOP;
    cABManager* ab = Core::ABManager.Get();
    // Without the diorama, the tabs take LEAGUE and DIORAMA out of use in their OnAwake. Their
    // source pages then fall through to MAP, so a hidden tab is not picked.
    if (ab && ab->IsDioramaPresent()) {
        if (source == P::LEAGUE_SCREEN) return eTitleButton::LEAGUE;
        if (source == P::DIORAMA_SCREEN) return eTitleButton::DIORAMA;
    }
    return eTitleButton::MAP;
}

void cMetaMenuScreen::OnRefresh() {
    auto* saves = Core::SaveDataManager.Get();
    const int mission = saves ? saves->GetMissionIndex() : 0;
    if (engine::Text* chapter = m_ChapterText.Get()) {
        // Chapters are shown from one and padded to two digits: chapter number 0 reads 01 and 11
        // reads 12. Without a level manager the text shows 01.
        const int number = (Core::LevelManager ? Core::LevelManager->GetChapterNumber(mission) : 0) + 1;
        chapter->SetText(Localization::GetTranslation("Chapter") + " " + fmt::format("{:02d}", number));
    }
    cMeta* meta = Core::Meta.Get();
    const bool shop = meta && meta->IsShopUnlocked();
    // The shortcuts lead to the shop, so they stay hidden until it is unlocked, and also while
    // there is no meta object.
    if (engine::Button* cash = m_AddCashButton.Get()) cash->GetObject().SetActive(shop);
    if (engine::Button* gold = m_AddGoldButton.Get()) gold->GetObject().SetActive(shop);

    const eTitleButton active = ActiveTabFromSourcePage();
    // Every tab gets a call, not just the one that changes, so locks that have opened since the
    // last redraw are picked up here too.
    for (auto& button : m_Buttons)
        if (cMetaMenuButton* tab = button.Get()) tab->SetActive(tab->m_Type == active);

    if (saves) {
        if (engine::Text* cash = m_CashText.Get())
            cash->SetText(engine::Format("<sprite name=\"cash\">{0:N0}", saves->GetCurrency(Enums::eCurrency::CASH)));
        if (engine::Text* gold = m_GoldText.Get())
            gold->SetText(engine::Format("<sprite name=\"gold\">{0:N0}", saves->GetCurrency(Enums::eCurrency::GOLD)));
    }
}

// Called by a tab after its own lock check. Tabs that are already inactive are passed over, so
// their pages get no needless hide.
void cMetaMenuScreen::ButtonPressed(eTitleButton type) {
    for (auto& button : m_Buttons) {
        cMetaMenuButton* tab = button.Get();
        if (!tab) continue;
        if (tab->m_Type == type)
            tab->SetActive(true);
        else if (tab->IsActive())
            tab->SetActive(false);
    }
    if (engine::LayoutGroup* layout = m_LayoutGroup.Get()) {
        layout->SetEnabled(false);
        layout->SetEnabled(true);
    }
}

// Lets other code clear a tab's badges by kind, without a press. The first tab of that kind is
// cleared and the search ends there.
void cMetaMenuScreen::ClearNotifications(eTitleButton type) {
    for (auto& button : m_Buttons)
        if (cMetaMenuButton* tab = button.Get(); tab && tab->m_Type == type) {
            tab->ClearNotifications();
            return;
        }
}

bool cMetaMenuScreen::CheckInput(engine::Vec2 inputPos) {
    // The button rectangles are fetched once and kept. If the page cannot be found yet, the list
    // stays empty and the next call tries again.
    if (!m_ButtonRectTaken) {
        if (cPage* page = Core::UIManager ? Core::UIManager->TryGetPage(cPage::ePage::META_MENU_SCREEN) : nullptr) {
            page->GetButtonRects(m_ButtonRect);
            m_ButtonRectTaken = true;
        }
    }
    // A hit on an active button rules the position out at once; otherwise the edge bands of the
    // screen decide.
    if (pages::HitsActiveRect(m_ButtonRect, inputPos)) return false;
    return pages::IsOutsideEdgeBands(inputPos, pages::ScreenHeight());
}

void cMetaMenuScreen::AddCashButtonPressed() { ShortcutPressed(Enums::eCurrency::CASH); }

void cMetaMenuScreen::AddGoldButtonPressed() { ShortcutPressed(Enums::eCurrency::GOLD); }

void cMetaMenuScreen::ShortcutPressed(Enums::eCurrency currency) {
    cUIManager* ui = Core::UIManager.Get();
    if (!ui || !ui->CanPressButton()) return;
    // Set before the page is shown, because the shop page takes its section from this value when
    // it opens.
    m_ShortcutButtonCurrency = currency;
    sfx::Play(cAudioManager::Sound::BUTTON_PRESS);
    // Makes the closing OnRefresh choose the SHOP tab. With the former page left here, the redraw
    // would activate that page's tab again.
    cCrateCard::m_SourcePage = cPage::ePage::META_SHOP_SCREEN;
    ui->ShowPage(cPage::ePage::META_SHOP_SCREEN, false);
    using P = cPage::ePage;
    ui->HidePage(P::META_MAP_SCREEN);
    ui->HidePage(P::META_ARMORY_SCREEN);
    if (currency == Enums::eCurrency::CASH) ui->HidePage(P::MULTIPLE_HELPERS_ARMORY_SCREEN);
    ui->HidePage(P::DIORAMA_SCREEN);
    ui->HidePage(P::EXPERIENCE_SCREEN);
    OnRefresh();
}

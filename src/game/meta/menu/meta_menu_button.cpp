/*
 * Runs one tab of the meta menu bar: its set-up, presses, badges and width. A press goes up to the
 * bar, which answers by calling SetActive on its tabs, and that shows or hides the page tied to
 * the tab. Whether a tab is active is read from its overlay object, with no separate flag to keep
 * in step. OnAwake has to come before SetActive, as it decides whether the tab is in use and
 * records the wide width. SetActive then sets a source and a target width, and OnFrame moves the
 * layout element between them.
 */
#include "game/meta/menu/meta_menu_button.h"

#include "engine/base/format.h"
#include "engine/canvas/button.h"
#include "engine/canvas/image.h"
#include "engine/canvas/layout_group.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/text.h"
#include "engine/content/templates.h"
#include "engine/platform/preferences.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"
#include "game/core/ab/ab_manager.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/core.h"
#include "game/core/localization/localization.h"
#include "game/core/settings/settings.h"
#include "game/events/leagues/pages/league_screen.h"
#include "game/flow/game/game_manager.h"
#include "game/meta/crates/crate_card.h"
#include "game/meta/menu/meta_menu_screen.h"
#include "game/meta/meta.h"
#include "game/ui/pages/ui_manager.h"

ENGINE_REGISTER_COMPONENT(cMetaMenuButton)

void cMetaMenuButton::Describe(engine::Fields<cMetaMenuButton>& fields) {
    using B = cMetaMenuButton;
    fields.Add("m_TitleMenuScreen", &B::m_TitleMenuScreen);
    fields.Add("m_Element", &B::m_Element);
    fields.Add("m_ActiveOverlay", &B::m_ActiveOverlay);
    fields.Add("m_Button", &B::m_Button);
    fields.Add("m_RelatedPage", &B::m_RelatedPage);
    fields.Add("m_Icon", &B::m_Icon);
    fields.Add("m_LockIcon", &B::m_LockIcon);
    fields.Add("m_AlternativeOverlay", &B::m_AlternativeOverlay);
    fields.Add("m_AlternativeButton", &B::m_AlternativeButton);
    fields.Add("m_NotificationIcon", &B::m_NotificationIcon);
    fields.Add("m_CTANewBadge", &B::m_CTANewBadge);
    fields.Add("m_LockedState", &B::m_LockedState);
    fields.Add("m_LockedText", &B::m_LockedText);
    fields.Add("m_ButtonName", &B::m_ButtonName);
    fields.Add("m_Type", &B::m_Type);
}

namespace {

void ShowObject(const engine::Ref<engine::Object>& object, bool show) {
    if (engine::Object* o = object.Get()) o->SetActive(show);
}

void PlayPress() { sfx::Play(cAudioManager::Sound::BUTTON_PRESS); }

// Without an A/B manager the league test counts as off.
bool LeagueTestOn() {
    cABManager* ab = Core::ABManager.Get();
    return ab && ab->IsABActive(cABManager::eABs::LEAGUE_SYSTEM);
}

}  // namespace

void cMetaMenuButton::OnAwake() {
    // The bar calls OnAwake directly while setting up its tabs, so a further call has to do
    // nothing. Otherwise the click would be hooked twice and m_LargeWidth would be read back as
    // DEFAULT_WIDTH.
    if (m_Awake) return;
    m_Awake = true;
    if (engine::Button* button = m_Button.Get()) m_ClickListener = button->OnClick().Add([this] { ButtonPressed(); });
    m_RectTransform = GetComponent<engine::RectTransform>();
    if (engine::LayoutElement* element = m_Element.Get()) {
        // The width the element arrives with is the wide one, so it has to be saved before the
        // next line overwrites it.
        m_LargeWidth = element->m_PreferredWidth;
        element->m_PreferredWidth = DEFAULT_WIDTH;
        element->SetEnabled(true);
    }
    m_SourceWidth = m_TargetWidth = DEFAULT_WIDTH;
    ShowObject(m_AlternativeOverlay, false);
    if (engine::Image* badge = m_NotificationIcon.Get()) badge->SetEnabled(false);
    ShowObject(m_CTANewBadge, false);

    cABManager* ab = Core::ABManager.Get();
    if (ab && ab->IsDioramaPresent()) {
        if (m_Type == eTitleButton::LEAGUE && LeagueTestOn()) {
            if (engine::Object* name = m_ButtonName.Get())
                if (auto* label = name->GetComponentInChildren<engine::Text>(true)) label->SetText("LEAGUE");
            m_RelatedPage = cPage::ePage::LEAGUE_SCREEN;
        }
    } else if (m_Type == eTitleButton::DIORAMA || m_Type == eTitleButton::LEAGUE) {
        GetObject().SetActive(false);
        // SetActive returns at once when this is cleared, so the bar's redraws leave the hidden
        // tab and its page alone.
        m_ButtonUsed = false;
    }
}

// Unlock levels are raised by one for display: a stored level of 4 gives levelShown 5. An open tab
// leaves it at 0. A missing meta or settings object counts as unlocked, and types without a case,
// such as MAP, never lock.
bool cMetaMenuButton::IsLocked(int& levelShown) const {
    levelShown = 0;
    cMeta* meta = Core::Meta.Get();
    switch (m_Type) {
        case eTitleButton::SHOP:
            if (!meta || meta->IsShopUnlocked()) return false;
            levelShown = meta->GetShopUnlockLevel() + 1;
            return true;
        case eTitleButton::ARMORY:
            if (!meta || meta->IsArmoryUnlocked()) return false;
            levelShown = meta->GetArmoryUnlockLevel() + 1;
            return true;
        case eTitleButton::DIORAMA: {
            cSettings* settings = Core::Settings.Get();
            if (!settings || settings->IsDioramaUnlocked()) return false;
            levelShown = settings->GetDioramaData().m_DioramaUnlockLevel + 1;
            return true;
        }
        case eTitleButton::LEAGUE:
            if (!meta || meta->m_LeagueSystem.IsLeagueSystemAvailable()) return false;
            levelShown = meta->m_LeagueSystem.GetUnlockLevel() + 1;
            return true;
        default:
            return false;
    }
}

// Starts from the element's present width, not from the old target, so a tab that is reversed
// halfway goes on from where it stands. Restarting m_Timer is left to the caller.
void cMetaMenuButton::StartWidth(float target) {
    m_SourceWidth = m_Element ? m_Element->m_PreferredWidth : DEFAULT_WIDTH;
    m_TargetWidth = target;
}

// Runs for redraws as well as presses, so it is often given the state the tab already has. A
// locked tab ignores the argument: it shows the lock and the level, and its page is neither shown
// nor hidden.
void cMetaMenuButton::SetActive(bool active) {
    if (!m_ButtonUsed) return;
    int levelShown = 0;
    if (IsLocked(levelShown)) {
        ShowObject(m_ActiveOverlay, false);
        if (engine::Image* icon = m_Icon.Get()) icon->SetOverrideSprite(m_LockIcon);
        StartWidth(DEFAULT_WIDTH);
        ShowObject(m_LockedState, true);
        if (engine::Text* text = m_LockedText.Get())
            text->SetText(engine::Format(Localization::GetTranslation("ReachLevel"), levelShown));
        ShowObject(m_ButtonName, false);
        return;
    }
    ShowObject(m_ButtonName, true);
    ShowObject(m_LockedState, false);
    if (engine::Image* icon = m_Icon.Get()) icon->SetOverrideSprite({});
    // Has to be read before the overlay changes below, since IsActive looks at that same object.
    const bool wasActive = IsActive();
    ShowObject(m_ActiveOverlay, active);

    cUIManager* ui = Core::UIManager.Get();
    if (m_RelatedPage != cPage::ePage::NOT_SET && ui) {
        if (active) {
            // The bar's next redraw derives the active tab from m_SourcePage. Without this line it
            // would switch back to the tab chosen before.
            cCrateCard::m_SourcePage = m_RelatedPage;
            ui->ShowPage(m_RelatedPage, false);
            StartWidth(m_LargeWidth);
            // The map tab consists of two pages, so the mission map is shown here along with the
            // related page, which is then redrawn.
            if (m_RelatedPage == cPage::ePage::META_MAP_SCREEN) {
                if (cPage* map = ui->TryGetPage(cPage::ePage::MAP_SCREEN)) map->GetObject().SetActive(true);
                ui->ShowPage(cPage::ePage::MAP_SCREEN, false);
                ui->RefreshPage(cPage::ePage::META_MAP_SCREEN);
            }
        } else {
            ui->HidePage(m_RelatedPage);
            StartWidth(DEFAULT_WIDTH);
        }
        // The timer restarts on a real change of state alone. A redraw of a settled tab finds
        // m_Timer at 1 or more and source equal to target, so the width stays put.
        if (wasActive != active) m_Timer = 0;
    }
    ShowObject(m_AlternativeOverlay, active);
}

bool cMetaMenuButton::IsActive() const {
    const engine::Object* overlay = m_ActiveOverlay.Get();
    return overlay && overlay->ActiveSelf();
}

void cMetaMenuButton::ButtonPressed() {
    cUIManager* ui = Core::UIManager.Get();
    if (!ui || !ui->CanPressButton()) return;
    const engine::Object* alternative = m_AlternativeOverlay.Get();
    // The alternative overlay shows while the tab is active, so pressing an active tab set to PLAY
    // starts the level instead of choosing the tab again.
    if (alternative && alternative->ActiveSelf() && m_AlternativeButton == eAlternativeButton::PLAY) {
        PlayPress();
        if (cGameManager* game = Core::GameManager.Get()) game->SetState(cGameManager::eState::LOADING_LEVEL);
        return;
    }
    int levelShown = 0;
    // A press on a locked tab ends here, with no sound and its badges kept.
    if (IsLocked(levelShown)) return;
    ClearNotifications();
    PlayPress();
    if (cMetaMenuScreen* bar = m_TitleMenuScreen.Get()) bar->ButtonPressed(m_Type);
}

void cMetaMenuButton::ClearNotifications() {
    if (engine::Image* badge = m_NotificationIcon.Get()) {
        badge->SetEnabled(false);
        auto& prefs = engine::Preferences::Shared();
        // The armory's stored key goes together with the badge, so the mark does not outlast the
        // visit in the preferences.
        if (m_Type == eTitleButton::ARMORY && prefs.HasKey(cMeta::PREFS_KEY_ARMORY_UPRGADE_CTA))
            prefs.DeleteKey(cMeta::PREFS_KEY_ARMORY_UPRGADE_CTA);
    }
    ShowObject(m_CTANewBadge, false);
}

void cMetaMenuButton::RefreshNotifications() {
    cMeta* meta = Core::Meta.Get();
    cUIManager* ui = Core::UIManager.Get();
    if (!meta || !ui) return;
    if (m_Type == eTitleButton::ARMORY) {
        // While either armory page is open the badges keep their present state.
        if (ui->IsPageActive(cPage::ePage::META_ARMORY_SCREEN) ||
            ui->IsPageActive(cPage::ePage::MULTIPLE_HELPERS_ARMORY_SCREEN))
            return;
        const bool showNew = meta->ShouldShowArmoryNewCTA();
        ShowObject(m_CTANewBadge, showNew);
        // The new badge takes precedence: when both conditions hold, the upgrade badge stays off.
        if (engine::Image* badge = m_NotificationIcon.Get())
            badge->SetEnabled(!showNew && meta->ShouldShowArmoryUpgradeCTA());
    } else if (m_Type == eTitleButton::LEAGUE && LeagueTestOn() && meta->m_LeagueSystem.IsLeagueSystemAvailable()) {
        cLeagueScreen* page = Core::LeagueScreen.Get();
        if (engine::Image* badge = m_NotificationIcon.Get())
            badge->SetEnabled(page && page->IsRewardAvailable() && !ui->IsPageActive(cPage::ePage::LEAGUE_SCREEN));
    }
}

void cMetaMenuButton::OnFrame() {
    engine::LayoutElement* element = m_Element.Get();
    if (!element) return;
    // The timer runs in units of the whole change. Going from 260 to 400, after 1/14 s it stands
    // at 0.5 and the width is 330; from 1/7 s on, the clamp holds it at 400.
    m_Timer += engine::Time::Delta() * kWidthSpeed;
    const float t = std::clamp(m_Timer, 0.0f, 1.0f);
    element->m_PreferredWidth = m_SourceWidth + t * (m_TargetWidth - m_SourceWidth);
}

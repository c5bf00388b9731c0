/*
 * Runs the armory page, its free crate and the headers that count unlocked items. The content is
 * scaled once, on the first activation, to fit the screen's aspect, and each show places the
 * scroll list at a requested position or at 1. The free crate plays a rewarded video and, on
 * success, swaps the armory and menu pages for the loot box page. The scaling and crate steps are
 * static so that other pages can share them.
 */
#include "game/meta/armory/armory_screen.h"

#include <algorithm>

#include "engine/canvas/button.h"
#include "engine/canvas/canvas_system.h"
#include "engine/canvas/layout_group.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/scroll_rect.h"
#include "engine/canvas/text.h"
#include "engine/content/templates.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "game/core/ads/ads_manager.h"
#include "game/core/core.h"
#include "game/meta/crates/crate_card.h"
#include "game/meta/menu/meta_menu_screen.h"
#include "game/meta/meta.h"
#include "game/meta/meta_pages.h"

ENGINE_REGISTER_COMPONENT(cArmoryScreen)
ENGINE_REGISTER_COMPONENT(cUpgradesSection)

using P = cPage::ePage;

void cArmoryScreen::Describe(engine::Fields<cArmoryScreen>& fields) {
    fields.Add("m_ScrollRect", &cArmoryScreen::m_ScrollRect);
    fields.Add("m_FreeCrateButton", &cArmoryScreen::m_FreeCrateButton);
    fields.Add("m_Contents", &cArmoryScreen::m_Contents);
}

// Full size from aspect 2.164 upwards, 0.65 at a square screen or wider, and linear between. For
// 16:9 held upright, 1.778 gives t of about 0.33 and a scale of about 0.88.
float cArmoryScreen::ContentScale(float aspect) {
    const float t = std::clamp((aspect - 2.164f) / (1 - 2.164f), 0.0f, 1.0f);
    return std::clamp(1 - 0.35f * t, 0.65f, 1.0f);
}

void cArmoryScreen::ScaleContents(engine::Transform* contents) {
    if (!contents) return;
    const engine::IVec2 screen = engine::CanvasSystem::Of(engine::World::Current()).ScreenSize();
    const float scale = ContentScale(float(screen.y) / float(std::max(1, screen.x)));
    contents->SetLocalScale({scale, scale, scale});
    if (auto* layout = contents->GetObject().GetComponent<engine::LayoutGroup>()) {
        engine::Vec4 padding = layout->Padding();
        // The scale shrinks the padding too, so dividing first cancels that: 100 at scale 0.8
        // becomes 125 and still shows as 100. The padding is read back from the layout, so a
        // second call would enlarge it again.
        padding.z = float(int(padding.z / scale));
        layout->SetPadding(padding);
    }
}

void cArmoryScreen::OpenFreeCrate(P armoryPage) {
    sfx::Play(cAudioManager::Sound::BUTTON_PRESS);
    auto* ads = Core::AdsManager.Get();
    if (!ads) return;
    // The callback captures only the page id, so it does not depend on the screen object. The ads
    // manager is looked up again and told the video is finished even when it failed.
    ads->ShowRewardedVideo(cAdsManager::eRewardedAd::FREE_CRATE, [armoryPage](bool success) {
        if (auto* manager = Core::AdsManager.Get())
            manager->RewardedVideoFinished(cAdsManager::eRewardedAd::FREE_CRATE);
        if (!success) return;
        meta_pages::sItemTransaction event;
        event.m_ItemName = Enums::ItemNameType::crate;
        event.m_ItemType = Enums::ItemType::consumable;
        event.m_Cost = 1;
        event.m_Currency = Enums::CurrencyUsedType::rv;
        event.m_Balance = 1;
        event.m_Placement = Enums::PlacementType::armory;
        meta_pages::SendItemTransaction(event);
        meta_pages::HidePage(armoryPage);
        meta_pages::HidePage(P::META_MENU_SCREEN);
        // The crate is selected before the loot box page is shown, so the choice is in place when
        // that page opens.
        cCrateCard::SetSelectedCrate(Enums::eCrate::SHOP_RV, armoryPage);
        meta_pages::ShowPage(P::LOOT_BOX_SCREEN, true);
        meta_pages::PlaySuccessHaptic();
    });
}

void cArmoryScreen::OnCreate() {
    // A second pass would add a second handler, and one press would then ask for two videos.
    if (m_Wired) return;
    m_Wired = true;
    if (auto* button = m_FreeCrateButton.Get()) button->OnClick().Add([this] { FreeCrateButtonPressed(); });
}

void cArmoryScreen::OnActivate() {
    // Activation can repeat, but ScaleContents must run once because its padding change builds up.
    if (m_Scaled) return;
    m_Scaled = true;
    ScaleContents(m_Contents.Get());
}

void cArmoryScreen::OnStartShowing() {
    if (auto* scroll = m_ScrollRect.Get()) {
        scroll->SetVerticalNormalizedPosition(m_ScrollPosition > -1 ? m_ScrollPosition : 1);
    }
    // The request serves one show only; the next one goes back to 1 unless a new position is set.
    m_ScrollPosition = -1;
    if (auto* menu = Core::MetaMenuScreen.Get()) menu->ClearNotifications(cMetaMenuButton::eTitleButton::ARMORY);
}

void cArmoryScreen::FreeCrateButtonPressed() {
    // The press check sits here, not in OpenFreeCrate, so other callers of that function make
    // their own.
    if (meta_pages::CanPressButton()) OpenFreeCrate(P::META_ARMORY_SCREEN);
}

void cUpgradesSection::Describe(engine::Fields<cUpgradesSection>& fields) {
    fields.Add("m_Type", &cUpgradesSection::m_Type);
    fields.Add("m_Text", &cUpgradesSection::m_Text);
}

// Also runs on activation, so the count is filled in before the first page refresh. The unlocked
// count comes first, then the total.
void cUpgradesSection::OnRefresh() {
    cMeta* meta = Core::Meta.Get();
    if (!meta) return;
    meta_pages::SetText(
        m_Text, meta_pages::Translate("Unlocked", meta->GetUpgradesUnlocked(m_Type), meta->GetUpgradesCount(m_Type)));
}

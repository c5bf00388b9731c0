/*
 * Turns the saved loadout and the drone settings into what one map card shows, and turns its
 * clicks into page changes or a drone unlock. OnRefresh is the hub: it derives m_ItemId, decides
 * which drone offer is visible and ends in RefreshVisuals, which draws whatever m_ItemId names.
 * Both unlock buttons meet in UnlockDrone, which asks for a refresh of the map page. The video
 * offer is also re-examined by ProcessInterval until the drone is unlocked, and OnDeactivate takes
 * the card off the timer.
 */
#include "game/meta/armory/upgrade_card_map.h"

#include "engine/base/format.h"
#include "engine/canvas/button.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "engine/content/templates.h"
#include "engine/scene/object.h"
#include "game/core/core.h"
#include "game/core/save/save_data_manager.h"
#include "game/core/time_manager.h"
#include "game/meta/armory/armory_items.h"
#include "game/meta/armory/armory_screen.h"
#include "game/meta/crates/crate_card.h"
#include "game/meta/menu/meta_menu_screen.h"
#include "game/meta/meta.h"
#include "game/meta/meta_pages.h"

ENGINE_REGISTER_COMPONENT(cUpgradeCardMap)

using Enums::eUpgradeType;
using P = cPage::ePage;
using Sound = cAudioManager::Sound;

// m_ItemId and m_Wired are left out because they are run-time state: OnRefresh recomputes the
// first and OnCreate sets the second.
void cUpgradeCardMap::Describe(engine::Fields<cUpgradeCardMap>& fields) {
    using C = cUpgradeCardMap;
    fields.Add("m_UpgradeType", &C::m_UpgradeType);
    fields.Add("m_LevelText", &C::m_LevelText);
    fields.Add("m_NameText", &C::m_NameText);
    fields.Add("m_Icon", &C::m_Icon);
    fields.Add("m_LockedHolder", &C::m_LockedHolder);
    fields.Add("m_LockedText", &C::m_LockedText);
    fields.Add("m_ItemEquippedHolder", &C::m_ItemEquippedHolder);
    fields.Add("m_CardInfoButton", &C::m_CardInfoButton);
    fields.Add("m_NotificationIcon", &C::m_NotificationIcon);
    fields.Add("droneRvUnlockButton", &C::droneRvUnlockButton);
    fields.Add("droneHardCurrencyButtonHolder", &C::droneHardCurrencyButtonHolder);
    fields.Add("droneHardCurrencyUnlockButton", &C::droneHardCurrencyUnlockButton);
    fields.Add("droneHardCurrencyPriceText", &C::droneHardCurrencyPriceText);
    fields.Add("m_AdsButton", &C::m_AdsButton);
    fields.Add("m_AdsNotLoadedIcon", &C::m_AdsNotLoadedIcon);
    fields.Add("m_AdsButtonImage", &C::m_AdsButtonImage);
    fields.Add("m_AdsButtonArrow", &C::m_AdsButtonArrow);
    fields.Add("m_ActiveColor", &C::m_ActiveColor);
    fields.Add("m_InactiveColor", &C::m_InactiveColor);
}

void cUpgradeCardMap::OnCreate() {
    // A second pass would add each listener again, and one click on the gold button could then pay
    // twice.
    if (m_Wired) return;
    m_Wired = true;
    if (auto* button = m_CardInfoButton.Get()) button->OnClick().Add([this] { InfoButtonPressed(); });
    if (auto* button = droneRvUnlockButton.Get()) button->OnClick().Add([this] { OnRvUnlockClicked(); });
    if (auto* button = droneHardCurrencyUnlockButton.Get())
        button->OnClick().Add([this] { OnHardCurrencyUnlockClicked(); });
}

void cUpgradeCardMap::OnActivate() { OnRefresh(); }

void cUpgradeCardMap::OnDeactivate() {
    if (auto* hub = Core::TimeManager.Get()) hub->RemoveFromIntervals(this);
}

// Both offers are hidden before anything is checked, so an early return or an equipped item leaves
// no old offer on screen. m_ItemId falls back to 0, which is also the item drawn while nothing of
// this kind is unlocked.
void cUpgradeCardMap::OnRefresh() {
    meta_pages::Show(m_AdsButton, false);
    meta_pages::Show(droneHardCurrencyButtonHolder, false);
    cMeta* meta = Core::Meta.Get();
    auto* saves = Core::SaveDataManager.Get();
    if (!meta || !saves) return;
    m_ItemId = 0;
    if (meta->GetUpgradesUnlocked(m_UpgradeType) > 0) {
        const int equipped = saves->GetEquippedUpgradeId(m_UpgradeType);
        // A negative id means nothing is equipped. For a drone that leads to an offer chosen by
        // equipMode (1 is gold, 0 is a video, other values show neither); the other kinds get item
        // 0 equipped and saved at once.
        if (equipped >= 0) {
            m_ItemId = equipped;
        } else if (m_UpgradeType == eUpgradeType::DRONE) {
            const RemoteData::DroneRemoteConfig config = meta_pages::DroneConfig();
            if (config.equipMode == 1) {
                // The price text is filled in even when the holder stays hidden for an unlocked
                // drone.
                meta_pages::Show(droneHardCurrencyButtonHolder, !meta_pages::DroneUnlocked());
                meta_pages::SetText(droneHardCurrencyPriceText,
                                    engine::Format("<sprite name=\"gold\">{0}", config.hardCurrencyUnlockPrice));
            } else if (config.equipMode == 0) {
                auto* ads = Core::AdsManager.Get();
                SetAdsActive(ads && ads->IsRewardedVideoReady(cAdsManager::eRewardedAd::DRONE_MINIGUN));
            }
        } else {
            saves->SetEquippedUpgradeId(m_UpgradeType, 0);
            saves->SaveGame();
        }
    }
    RefreshVisuals();
}

// The braces fill the offer's parts by position. Several neighbours share the type
// engine::Ref<engine::Image>, so swapping two of them would still compile and would style the
// wrong image.
void cUpgradeCardMap::SetAdsActive(bool active) {
    meta_pages::ShowVideoOffer(
        {m_AdsButton, m_AdsNotLoadedIcon, m_AdsButtonImage, m_AdsButtonArrow, m_ActiveColor, m_InactiveColor}, active,
        this);
}

// Runs at the pace GetInterval gives. While the drone is locked and equipMode is 0 the card stays
// on the timer; in any other state it takes itself off, so a finished unlock or a changed mode
// ends the polling without further calls.
void cUpgradeCardMap::ProcessInterval() {
    auto* ads = Core::AdsManager.Get();
    if (m_UpgradeType == eUpgradeType::DRONE && !meta_pages::DroneUnlocked() &&
        meta_pages::DroneConfig().equipMode == 0) {
        // A poll can only switch the offer on. Switching it off is left to OnRefresh and to a
        // video that did not succeed.
        if (ads && ads->IsRewardedVideoReady(cAdsManager::eRewardedAd::DRONE_MINIGUN)) SetAdsActive(true);
        return;
    }
    if (auto* hub = Core::TimeManager.Get()) hub->RemoveFromIntervals(this);
}

// Draws the card from m_ItemId alone, so OnRefresh has to settle that id first. The locked and
// unlocked branches both write the level text and the dot, because the same card object is redrawn
// as its state changes.
void cUpgradeCardMap::RefreshVisuals() {
    cMeta* meta = Core::Meta.Get();
    if (!meta) return;
    bool readyToUse = false;
    // IsUnlocked also fills readyToUse by reference, and the equipped mark needs both answers to
    // be true.
    const bool unlocked = meta->IsUnlocked(m_UpgradeType, m_ItemId, readyToUse);
    meta_pages::Show(m_LockedHolder, !unlocked);
    meta_pages::Show(m_ItemEquippedHolder, unlocked && readyToUse);
    const cMetaUpgrade* record = armory::Record(m_UpgradeType, m_ItemId);
    if (record) {
        meta_pages::SetText(m_NameText, meta_pages::Translate(record->m_Name));
        meta_pages::Enable(m_Icon, unlocked);
        // The sprite is set even while the icon is disabled for a locked item. An empty m_MapIcon
        // falls back to the item's ordinary icon.
        if (auto* icon = m_Icon.Get())
            icon->SetOverrideSprite(record->m_MapIcon.empty() ? record->m_Icon : record->m_MapIcon);
    }
    if (unlocked) {
        const int level = armory::Level(m_UpgradeType, m_ItemId);
        // Stored levels count from 0 and shown levels from 1, so a saved level of 0 reads as level
        // 1. The required card count below takes the stored number.
        meta_pages::SetText(m_LevelText, meta_pages::Translate("Level", level + 1));
        meta_pages::Enable(m_NotificationIcon,
                           record && armory::Cards(m_UpgradeType, m_ItemId) >= record->GetUpgradeCardsRequired(level));
        return;
    }
    // An item without a record (a cohort without the drone) has no unlock
    // level to tell.
    meta_pages::SetText(m_LockedText, record ? armory::LockedText(m_UpgradeType, m_ItemId, "ReachChapterSpace") : "");
    meta_pages::SetText(m_LevelText, "");
    meta_pages::Enable(m_NotificationIcon, false);
}

// Does nothing while buttons are blocked or the shop is still locked.
void cUpgradeCardMap::InfoButtonPressed() {
    cMeta* meta = Core::Meta.Get();
    if (!meta_pages::CanPressButton() || !meta || !meta->IsShopUnlocked()) return;
    sfx::Play(Sound::BUTTON_PRESS);
    // The scroll position is a static of the armory page. It returns to 0 for the other kinds,
    // while a weapon card leaves it where it was.
    if (m_UpgradeType != eUpgradeType::WEAPON) cArmoryScreen::m_ScrollPosition = 0;
    meta_pages::HidePage(P::META_MAP_SCREEN);
    meta_pages::ShowPage(P::META_ARMORY_SCREEN, true);
    // This static names the open meta page, so it has to change before the menu page is refreshed.
    cCrateCard::m_SourcePage = P::META_ARMORY_SCREEN;
    meta_pages::RefreshPage(P::META_MENU_SCREEN);
}

// Readiness is asked again at the click, since the video may have gone since the offer was last
// drawn.
void cUpgradeCardMap::OnRvUnlockClicked() {
    auto* ads = Core::AdsManager.Get();
    constexpr auto kPlacement = cAdsManager::eRewardedAd::DRONE_MINIGUN;
    if (m_UpgradeType != eUpgradeType::DRONE || !ads || !ads->IsRewardedVideoReady(kPlacement)) return;
    // The video outlives this call, and the card may be destroyed meanwhile. The callback
    // therefore holds a Ref and resolves it on return instead of capturing a bare this.
    engine::Ref<cUpgradeCardMap> self = this;
    ads->ShowRewardedVideo(kPlacement, [self](bool success) {
        // The manager is told that the video ended before the card is looked up, so this happens
        // even when the card is gone or the video failed.
        if (auto* manager = Core::AdsManager.Get())
            manager->RewardedVideoFinished(cAdsManager::eRewardedAd::DRONE_MINIGUN);
        cUpgradeCardMap* card = self.Get();
        if (!card) return;
        if (!success) {
            card->SetAdsActive(false);
            return;
        }
        card->UnlockDrone(false);
    });
}

// Buys the drone, or sends the player to the shop when the gold falls short. With a price of 500,
// a balance of 499 opens the shop and a balance of 500 buys and ends at 0.
void cUpgradeCardMap::OnHardCurrencyUnlockClicked() {
    auto* saves = Core::SaveDataManager.Get();
    if (m_UpgradeType != eUpgradeType::DRONE || !saves) return;
    const int price = meta_pages::DroneConfig().hardCurrencyUnlockPrice;
    if (saves->GetCurrency(Enums::eCurrency::GOLD) < price) {
        // The shop route sets both statics before the pages are shown and refreshed, so those
        // pages can read the currency wanted and the page now open.
        cMetaMenuScreen::m_ShortcutButtonCurrency = Enums::eCurrency::GOLD;
        sfx::Play(Sound::BUTTON_PRESS);
        cCrateCard::m_SourcePage = P::META_SHOP_SCREEN;
        meta_pages::ShowPage(P::META_SHOP_SCREEN);
        meta_pages::HidePage(P::META_MAP_SCREEN);
        meta_pages::RefreshPage(P::META_MENU_SCREEN);
        return;
    }
    saves->SpendCurrency(Enums::eCurrency::GOLD, price);
    UnlockDrone(true);
}

// Shared end of both unlock routes; gold has already been taken by the caller. byGold only tells
// the event how the drone was obtained.
void cUpgradeCardMap::UnlockDrone(bool byGold) {
    armory::UnlockDrone(m_ItemId);
    sfx::Play(Sound::BUTTON_UPGRADE);
    meta_pages::PlaySuccessHaptic();
    meta_pages::RefreshPage(P::META_MAP_SCREEN);
    armory::SendDroneUnlockEvent(m_ItemId, byGold, Enums::PlacementType::map);
}

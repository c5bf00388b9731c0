/*
 * Draws an incremental upgrade with its level and price, and sells it for cash or a rewarded
 * video. Refresh() chooses between the two ways to pay, and ApplyUpgrade() makes the same choice
 * again on each press. While the video offer is on screen, interval polling can switch it to its
 * loaded look. Polling ends when cash suffices, when the offer is hidden or when the card is
 * deactivated.
 */
#include "game/meta/upgrades/incremental_upgrade_card.h"

#include "engine/canvas/button.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "engine/content/templates.h"
#include "engine/scene/object.h"
#include "game/core/core.h"
#include "game/core/save/save_data_manager.h"
#include "game/core/settings/settings.h"
#include "game/core/time_manager.h"
#include "game/meta/meta.h"
#include "game/meta/meta_pages.h"

ENGINE_REGISTER_COMPONENT(cIncrementalUpgradeCard)

using Enums::eIncrementalUpgrade;
using Sound = cAudioManager::Sound;
using Ad = cAdsManager::eRewardedAd;

void cIncrementalUpgradeCard::Describe(engine::Fields<cIncrementalUpgradeCard>& fields) {
    using C = cIncrementalUpgradeCard;
    fields.Add("m_IncrementalUpgrade", &C::m_IncrementalUpgrade);
    fields.Add("m_Button", &C::m_Button);
    fields.Add("m_Image", &C::m_Image);
    fields.Add("m_PriceText", &C::m_PriceText);
    fields.Add("m_LevelText", &C::m_LevelText);
    fields.Add("m_LockedLevelText", &C::m_LockedLevelText);
    fields.Add("m_UpgradeFX", &C::m_UpgradeFX);
    fields.Add("m_AdsButton", &C::m_AdsButton);
    fields.Add("m_AdsLoadedIcon", &C::m_AdsLoadedIcon);
    fields.Add("m_AdsNotLoadedIcon", &C::m_AdsNotLoadedIcon);
    fields.Add("m_AdsButtonImage", &C::m_AdsButtonImage);
    fields.Add("m_AdsButtonArrow", &C::m_AdsButtonArrow);
    fields.Add("m_ActiveColor", &C::m_ActiveColor);
    fields.Add("m_InactiveColor", &C::m_InactiveColor);
    fields.Add("m_DisabledOverlay", &C::m_DisabledOverlay);
}

void cIncrementalUpgradeCard::OnCreate() {
    if (auto* button = m_Button.Get()) m_Listener = button->OnClick().Add([this] { ApplyUpgrade(); });
}

void cIncrementalUpgradeCard::OnActivate() {
    meta_pages::Show(m_UpgradeFX, false);
    Refresh();
}

void cIncrementalUpgradeCard::OnDeactivate() { StopPolling(); }

void cIncrementalUpgradeCard::StopPolling() {
    if (auto* hub = Core::TimeManager.Get()) hub->RemoveFromIntervals(this);
}

// The flag is set by a cash purchase of damage with the armory open. That purchase itself still
// costs cash; the ones after it need a video, however much cash there is.
bool cIncrementalUpgradeCard::IsVideoOnly() const {
    auto* saves = Core::SaveDataManager.Get();
    return m_IncrementalUpgrade == eIncrementalUpgrade::DAMAGE && saves &&
           saves->SaveData().m_PurchasedIncrementalDamageAfterArmoryUnlock;
}

namespace {
// Without settings the price is 0, and Cash() is 0 without a save. The two zeros compare as
// affordable, so Refresh() then shows no video offer.
int Price(eIncrementalUpgrade upgrade) {
    const cSettings* settings = Core::Settings.Get();
    return settings ? settings->GetUpgradeCost(upgrade) : 0;
}
int Cash() {
    auto* saves = Core::SaveDataManager.Get();
    return saves ? saves->GetCurrency(Enums::eCurrency::CASH) : 0;
}
}  // namespace

void cIncrementalUpgradeCard::Refresh() {
    auto* saves = Core::SaveDataManager.Get();
    const int level = saves ? saves->SaveData().GetIncrementalLevel(m_IncrementalUpgrade) : 0;
    // Stored levels start at 0 and the label at 1, so a stored level of 4 reads as 5.
    meta_pages::SetText(m_LevelText, meta_pages::Translate("Generic.LevelNum", level + 1));
    meta_pages::Enable(m_LevelText, true);
    meta_pages::Enable(m_LockedLevelText, false);
    meta_pages::Show(m_DisabledOverlay, false);
    const int price = Price(m_IncrementalUpgrade);
    meta_pages::SetText(m_PriceText, engine::Format("<sprite name=\"cash\">{0:N0}", price));
    // With a price of 300, a balance of 250 brings up the offer and 300 does not, since an exact
    // match is enough to buy.
    if (IsVideoOnly() || Cash() < price) {
        auto* ads = Core::AdsManager.Get();
        SetAdsActive(ads && ads->IsRewardedVideoReady(Ad::INCREMENTAL_UPGRADE));
    } else {
        meta_pages::Show(m_AdsButton, false);
        // The offer is gone, so is its polling: a poll would show it again.
        StopPolling();
    }
}

void cIncrementalUpgradeCard::SetAdsActive(bool active) {
    meta_pages::Enable(m_AdsLoadedIcon, active);
    // Passing the card itself hands the offer its interval receiver, whose ProcessInterval() later
    // asks whether a video is ready.
    meta_pages::ShowVideoOffer(
        {m_AdsButton, m_AdsNotLoadedIcon, m_AdsButtonImage, m_AdsButtonArrow, m_ActiveColor, m_InactiveColor}, active,
        this);
}

void cIncrementalUpgradeCard::ProcessInterval() {
    // Polling only serves an offer on screen; one hidden since stops here.
    if (!meta_pages::IsShown(m_AdsButton)) {
        StopPolling();
        return;
    }
    auto* ads = Core::AdsManager.Get();
    // Polling only turns the offer on. A video that is no longer ready does not grey it out here;
    // that waits for the next Refresh() or a failed video.
    if (ads && ads->IsRewardedVideoReady(Ad::INCREMENTAL_UPGRADE)) SetAdsActive(true);
}

void cIncrementalUpgradeCard::CelebrateUpgrade() {
    sfx::Play(Sound::BUTTON_UPGRADE);
    meta_pages::PlaySuccessHaptic();
    meta_pages::RestartEffect(m_UpgradeFX);
}

void cIncrementalUpgradeCard::ApplyUpgrade() {
    sfx::Play(Sound::BUTTON_PRESS);
    auto* saves = Core::SaveDataManager.Get();
    cSettings* settings = Core::Settings.Get();
    if (!saves || !settings) return;
    // Read once before the level goes up, so the amount checked, charged and reported is the same.
    const int price = Price(m_IncrementalUpgrade);
    meta_pages::sItemTransaction event;
    event.m_ItemName = Enums::ItemNameType::damage_incremental;
    event.m_Placement = Enums::PlacementType::map;
    // Tested again at the press, because the balance may have changed since the card was last
    // drawn.
    if (saves->GetCurrency(Enums::eCurrency::CASH) >= price && !IsVideoOnly()) {
        saves->SpendCurrency(Enums::eCurrency::CASH, price);
        saves->SaveData().IncreaseIncrementalLevel(m_IncrementalUpgrade);
        cMeta* meta = Core::Meta.Get();
        // Set before SaveGame() so that the purchase and the switch to video only are stored
        // together.
        if (m_IncrementalUpgrade == eIncrementalUpgrade::DAMAGE && meta && meta->IsArmoryUnlocked())
            saves->SaveData().m_PurchasedIncrementalDamageAfterArmoryUnlock = true;
        saves->SaveGame();
        CelebrateUpgrade();
        meta_pages::RefreshPage(cPage::ePage::META_MAP_SCREEN);
        event.m_Cost = float(price);
        event.m_Balance = float(saves->SaveData().GetIncrementalLevel(m_IncrementalUpgrade) + 1);
        meta_pages::SendItemTransaction(event);
        return;
    }
    auto* ads = Core::AdsManager.Get();
    auto* offer = m_AdsButton.Get();
    // Reached when cash is short or the upgrade is video only. The press does nothing more unless
    // the video offer is visible.
    if (!ads || !offer || !offer->ActiveInHierarchy()) return;
    // The callback may run after the card is destroyed. The Ref then yields null, where a captured
    // this would dangle.
    engine::Ref<cIncrementalUpgradeCard> self = this;
    ads->ShowRewardedVideo(Ad::INCREMENTAL_UPGRADE, [self, event](bool success) mutable {
        if (auto* manager = Core::AdsManager.Get()) manager->RewardedVideoFinished(Ad::INCREMENTAL_UPGRADE);
        cIncrementalUpgradeCard* card = self.Get();
        if (!card) return;
        if (!success) {
            card->SetAdsActive(false);
            return;
        }
        if (cSettings* options = Core::Settings.Get()) options->UpgradeForAds(card->m_IncrementalUpgrade);
        // Redrawn after the upgrade so that the new level and price appear and the way to pay is
        // chosen afresh.
        card->Refresh();
        auto* save = Core::SaveDataManager.Get();
        event.m_Cost = 1;
        event.m_Currency = Enums::CurrencyUsedType::rv;
        event.m_Balance = float(save ? save->SaveData().GetIncrementalLevel(card->m_IncrementalUpgrade) + 1 : 0);
        meta_pages::SendItemTransaction(event);
        card->CelebrateUpgrade();
    });
}

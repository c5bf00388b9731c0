/*
 * Works out where one item stands, draws the card to match and carries out the purchase the card
 * offers. A refresh, also run whenever the card is activated, calls DetermineState and then
 * RefreshVisuals, which relies on the m_State just set. All purchase buttons lead to
 * PurchaseButtonPressed, which goes to the drone unlock or to the upgrade. Both may finish later
 * in a rewarded video's callback, and both change the item before they refresh the menu and armory
 * pages.
 */
#include "game/meta/armory/upgrade_card.h"

#include "engine/base/format.h"
#include "engine/canvas/button.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "engine/content/templates.h"
#include "engine/scene/object.h"
#include "game/core/core.h"
#include "game/core/save/save_data_manager.h"
#include "game/meta/armory/armory_card_new_badge.h"
#include "game/meta/armory/armory_items.h"
#include "game/meta/crates/crate_card.h"
#include "game/meta/menu/meta_menu_screen.h"
#include "game/meta/meta.h"
#include "game/meta/meta_pages.h"

ENGINE_REGISTER_COMPONENT(cUpgradeCard)

using Enums::eUpgradeType;
using P = cPage::ePage;
using Sound = cAudioManager::Sound;

// m_State is not among the fields, as it is worked out again at each refresh.
void cUpgradeCard::Describe(engine::Fields<cUpgradeCard>& fields) {
    using C = cUpgradeCard;
    fields.Add("m_UpgradeType", &C::m_UpgradeType);
    fields.Add("m_ItemId", &C::m_ItemId);
    fields.Add("m_RewardedVideo", &C::m_RewardedVideo);
    fields.Add("m_LevelText", &C::m_LevelText);
    fields.Add("m_NameText", &C::m_NameText);
    fields.Add("m_Icon", &C::m_Icon);
    fields.Add("m_DefaultBackground", &C::m_DefaultBackground);
    fields.Add("m_SelectedBackground", &C::m_SelectedBackground);
    fields.Add("m_CashPurchaseHolder", &C::m_CashPurchaseHolder);
    fields.Add("m_CashPriceText", &C::m_CashPriceText);
    fields.Add("m_CardProgressHolder", &C::m_CardProgressHolder);
    fields.Add("m_CardProgressImage", &C::m_CardProgressImage);
    fields.Add("m_CardsText", &C::m_CardsText);
    fields.Add("m_LockedHolder", &C::m_LockedHolder);
    fields.Add("m_LockedText", &C::m_LockedText);
    fields.Add("m_CardInfoButton", &C::m_CardInfoButton);
    fields.Add("m_CardSelectedInfoButton", &C::m_CardSelectedInfoButton);
    fields.Add("m_CardEquipped", &C::m_CardEquipped);
    fields.Add("m_ItemEquipped", &C::m_ItemEquipped);
    fields.Add("m_LockIcon", &C::m_LockIcon);
    fields.Add("m_RVunlockHolder", &C::m_RVunlockHolder);
    fields.Add("m_HardCurrencyUnlockHolder", &C::m_HardCurrencyUnlockHolder);
    fields.Add("m_HardCurrencyPriceText", &C::m_HardCurrencyPriceText);
    fields.Add("m_RVPriceText", &C::m_RVPriceText);
    fields.Add("m_RVButton", &C::m_RVButton);
    fields.Add("m_HCButton", &C::m_HCButton);
    fields.Add("m_NotificationIcon", &C::m_NotificationIcon);
    fields.Add("m_NewBadge", &C::m_NewBadge);
    fields.Add("m_UpgradePurchaseFX", &C::m_UpgradePurchaseFX);
    fields.Add("rv_unlockTitleGO", &C::rv_unlockTitleGO);
}

// Only stores the item and draws nothing; the card shows it at the next activation or refresh.
void cUpgradeCard::Setup(eUpgradeType upgradeType, int itemID) {
    m_UpgradeType = upgradeType;
    m_ItemId = itemID;
}

void cUpgradeCard::OnCreate() {
    if (m_Wired) return;
    m_Wired = true;
    for (auto* info : {&m_CardInfoButton, &m_CardSelectedInfoButton})
        if (auto* button = info->Get()) button->OnClick().Add([this] { InfoButtonPressed(); });
    // The three buttons share one handler, which decides from the item's present condition and not
    // from the button that was pressed.
    for (auto* buy : {&m_CashPurchaseHolder, &m_RVButton, &m_HCButton})
        if (auto* button = buy->Get()) button->OnClick().Add([this] { PurchaseButtonPressed(); });
    meta_pages::Show(m_NewBadge, false);
}

void cUpgradeCard::OnActivate() { OnRefresh(); }

void cUpgradeCard::OnRefresh() {
    DetermineState();
    RefreshVisuals();
}

// The tests run from the strongest condition to the weakest and the first match wins. A locked
// item is never shown as at its maximum, the record is used only once it is known to exist, and
// price matters only when there are enough cards.
void cUpgradeCard::DetermineState() {
    if (m_UpgradeType == eUpgradeType::NOT_SET) {
        m_State = eState::CARDS_PROGRESS;
        return;
    }
    cMeta* meta = Core::Meta.Get();
    const cMetaUpgrade* record = armory::Record(m_UpgradeType, m_ItemId);
    bool readyToUse = false;
    const int level = armory::Level(m_UpgradeType, m_ItemId);
    // A missing cMeta counts as locked. IsUnlocked also fills readyToUse, which the drone test
    // further down needs.
    if (!meta || !meta->IsUnlocked(m_UpgradeType, m_ItemId, readyToUse))
        m_State = eState::LOCKED;
    else if (level >= meta->GetUpgradeMaxLevel(m_UpgradeType))
        m_State = eState::LEVEL_MAX;
    else if (!record)
        m_State = eState::CARDS_PROGRESS;
    else if (m_UpgradeType == eUpgradeType::DRONE && !readyToUse)
        m_State = meta_pages::DroneConfig().equipMode == 1 ? eState::HARD_CURRENCY_UNLOCK : eState::RV_UNLOCK;
    else if (armory::Cards(m_UpgradeType, m_ItemId) < record->GetUpgradeCardsRequired(level))
        m_State = eState::CARDS_PROGRESS;
    else if (m_RewardedVideo == cAdsManager::eRewardedAd::NOT_SET)
        m_State = eState::CASH_PURCHASE;
    else if (armory::Cash() >= record->GetUpgradePrice(level))
        m_State = eState::CASH_PURCHASE;
    else
        m_State = eState::RV_UNLOCK;
}

void cUpgradeCard::RefreshVisuals() {
    // Each redraw hides the purchase effect, which is why the purchase code starts it after
    // refreshing the pages.
    meta_pages::Show(m_UpgradePurchaseFX, false);
    const cMetaUpgrade* record = armory::Record(m_UpgradeType, m_ItemId);
    const int level = armory::Level(m_UpgradeType, m_ItemId);
    if (record) {
        meta_pages::SetText(m_NameText, meta_pages::Translate(record->m_Name));
        if (auto* icon = m_Icon.Get()) icon->SetOverrideSprite(record->m_Icon);
    }
    // Levels count from 0 in the data and from 1 on screen: a stored level of 0 reads as 1.
    meta_pages::SetText(m_LevelText, meta_pages::Translate("Level", level + 1));

    bool equipped = false;
    if (m_State != eState::LOCKED) {
        equipped = armory::IsEquipped(m_UpgradeType, m_ItemId);
        meta_pages::Show(m_ItemEquipped, equipped);
    }
    meta_pages::Show(m_SelectedBackground, equipped);
    // Follows what the selected background really shows, so it must come after the line above.
    meta_pages::Show(m_DefaultBackground, !meta_pages::IsShown(m_SelectedBackground));

    // Each state lights exactly one of these five holders; LOCKED and LEVEL_MAX share one and
    // differ in its text.
    meta_pages::Show(m_RVunlockHolder, m_State == eState::RV_UNLOCK);
    meta_pages::Show(m_HardCurrencyUnlockHolder, m_State == eState::HARD_CURRENCY_UNLOCK);
    meta_pages::Show(m_CashPurchaseHolder, m_State == eState::CASH_PURCHASE);
    meta_pages::Show(m_LockedHolder, m_State == eState::LOCKED || m_State == eState::LEVEL_MAX);
    meta_pages::Show(m_CardProgressHolder, m_State == eState::CARDS_PROGRESS);
    meta_pages::Enable(m_NotificationIcon, false);
    if (auto* badge = m_NewBadge.Get()) badge->TryShow(m_UpgradeType, m_ItemId);

    if (m_State == eState::LOCKED) {
        // Replaces the item's own icon set above. Once the item is unlocked, the next redraw puts
        // the record's icon back.
        if (auto* icon = m_Icon.Get()) icon->SetOverrideSprite(m_LockIcon);
        // An item without a record has no unlock level to tell.
        if (record) meta_pages::SetText(m_LockedText, armory::LockedText(m_UpgradeType, m_ItemId, "ChapterUpper"));
        meta_pages::SetText(m_LevelText, "");
        return;
    }
    // Returns before the price lookup below, since an item at its maximum has no next upgrade to
    // price.
    if (m_State == eState::LEVEL_MAX) {
        meta_pages::SetText(m_LockedText, meta_pages::Translate("LevelMax"));
        return;
    }
    if (!record) return;
    const int price = record->GetUpgradePrice(level);
    const std::string cashPrice = engine::Format("<sprite name=\"cash\">{0:N0}", price);
    switch (m_State) {
        case eState::CARDS_PROGRESS: {
            const int cards = armory::Cards(m_UpgradeType, m_ItemId);
            const int required = record->GetUpgradeCardsRequired(level);
            // For a card with its type set, this state and a record together mean cards are below
            // required, so 3 of 10 cards fill 0.3 and the bar never reaches full.
            if (auto* fill = m_CardProgressImage.Get()) fill->SetFillAmount(float(cards) / float(required));
            meta_pages::SetText(m_CardsText, engine::Format("{0}/{1}", cards, required));
            meta_pages::SetText(m_CashPriceText, cashPrice);
            break;
        }
        case eState::CASH_PURCHASE:
            meta_pages::SetText(m_CashPriceText, cashPrice);
            break;
        case eState::RV_UNLOCK:
            // RV_UNLOCK has two meanings: a drone not yet unlocked, or an upgrade the player lacks
            // the cash for. PurchaseButtonPressed makes the same test, so label and action agree.
            if (m_UpgradeType == eUpgradeType::DRONE && !meta_pages::DroneUnlocked()) {
                meta_pages::Show(rv_unlockTitleGO, false);
                meta_pages::SetText(m_RVPriceText, meta_pages::Translate("equip_formatted", "<sprite name=\"ADS_B\">"));
            } else {
                // Shown again explicitly, because the drone branch may have hidden it in an
                // earlier redraw.
                meta_pages::Show(rv_unlockTitleGO, true);
                meta_pages::SetText(
                    m_RVPriceText,
                    engine::Format(
                        "<sprite name=\"cash\"><color=#941C2F>{0:N0}</color> <sprite name=\"ads\" color=#000000>",
                        price));
            }
            break;
        case eState::HARD_CURRENCY_UNLOCK:
            meta_pages::SetText(
                m_HardCurrencyPriceText,
                engine::Format("<sprite name=\"gold\">{0}", meta_pages::DroneConfig().hardCurrencyUnlockPrice));
            break;
        default:
            break;
    }
}

void cUpgradeCard::InfoButtonPressed() {
    if (meta_pages::CanPressButton()) {
        // These statics are shared by all cards and are how the detail page learns its item, as
        // ShowPage carries none. They must be set before the page is shown.
        m_CardPressedType = m_UpgradeType;
        m_CardPressedId = m_ItemId;
    }
    sfx::Play(Sound::BUTTON_PRESS);
    meta_pages::ShowPage(P::CARD_INFO_SCREEN, true);
}

void cUpgradeCard::PurchaseButtonPressed() {
    // Drops presses while pages change or a video is up, so one offer cannot be started twice.
    if (meta_pages::IsTransitioning() || meta_pages::ShowingRewardedVideo()) return;
    cMetaUpgrade* record = armory::Record(m_UpgradeType, m_ItemId);
    if (!record) return;
    if (m_UpgradeType == eUpgradeType::DRONE && !meta_pages::DroneUnlocked())
        DroneUnlock();
    else
        Upgrade(*record);
}

void cUpgradeCard::Upgrade(cMetaUpgrade& record) {
    cMeta* meta = Core::Meta.Get();
    auto* saves = Core::SaveDataManager.Get();
    if (!meta || !saves) return;
    const int level = armory::Level(m_UpgradeType, m_ItemId);
    const int price = record.GetUpgradePrice(level);
    // The state shown may be stale (a card of the tabbed armory is redrawn
    // only when shown again): with cards short or the item at its maximum
    // nothing is sold, for cash or video.
    const bool ready = level < meta->GetUpgradeMaxLevel(m_UpgradeType) && price >= 0 &&
                       armory::Cards(m_UpgradeType, m_ItemId) >= record.GetUpgradeCardsRequired(level);
    if (!ready) {
        sfx::Play(Sound::BUTTON_LOCKED);
        return;
    }
    if (armory::Cash() < price) {
        // The video is offered only if the card was showing it. A card still showing a cash price
        // after the cash was spent elsewhere refuses the press instead of starting a video.
        if (m_State != eState::RV_UNLOCK || m_RewardedVideo == cAdsManager::eRewardedAd::NOT_SET) {
            sfx::Play(Sound::BUTTON_LOCKED);
            return;
        }
        sfx::Play(Sound::BUTTON_PRESS);
        auto* ads = Core::AdsManager.Get();
        if (!ads) return;
        // The callback may run after this card is gone, so it takes copies of the item and
        // placement, and a Ref that is asked again for the card. The record is looked up anew for
        // the same reason.
        const eUpgradeType type = m_UpgradeType;
        const int id = m_ItemId;
        const auto placement = m_RewardedVideo;
        engine::Ref<cUpgradeCard> self = this;
        ads->ShowRewardedVideo(placement, [self, type, id, placement, level](bool success) {
            // Reported before the success test, so the ads manager hears of a failed video too.
            if (auto* manager = Core::AdsManager.Get()) manager->RewardedVideoFinished(placement);
            cMetaUpgrade* data = armory::Record(type, id);
            auto* save = Core::SaveDataManager.Get();
            if (!success || !data || !save) return;
            armory::Upgrade(type, id, *data, level);
            save->SaveGame();
            meta_pages::RefreshPage(P::META_MENU_SCREEN);
            meta_pages::RefreshPage(P::META_ARMORY_SCREEN);
            sfx::Play(Sound::BUTTON_UPGRADE);
            // Only the effect needs the card; the upgrade and the save above go through without
            // it.
            if (cUpgradeCard* card = self.Get()) meta_pages::RestartEffect(card->m_UpgradePurchaseFX);
            meta_pages::PlaySuccessHaptic();
            // The event carries a price of 0 and the video flag; the level is read after the
            // upgrade.
            armory::SendUpgradeEvent(type, id, 0, true, armory::Level(type, id), false);
        });
        return;
    }
    sfx::Play(Sound::BUTTON_UPGRADE);
    // Payment and upgrade both come before the refreshes, so the pages redraw with the new balance
    // and level, and the single save below covers both.
    saves->SpendCurrency(Enums::eCurrency::CASH, price);
    armory::Upgrade(m_UpgradeType, m_ItemId, record, level);
    meta_pages::RefreshPage(P::META_ARMORY_SCREEN);
    meta_pages::RefreshPage(P::META_MENU_SCREEN);
    saves->SaveGame();
    meta_pages::RestartEffect(m_UpgradePurchaseFX);
    meta_pages::PlaySuccessHaptic();
    armory::SendUpgradeEvent(m_UpgradeType, m_ItemId, float(price), false, armory::Level(m_UpgradeType, m_ItemId),
                             false);
}

void cUpgradeCard::DroneUnlock() {
    sfx::Play(Sound::BUTTON_PRESS);
    auto* saves = Core::SaveDataManager.Get();
    if (!saves) return;
    const RemoteData::DroneRemoteConfig config = meta_pages::DroneConfig();
    // The state from the last refresh decides how the drone is paid for; any state other than the
    // two unlock states does nothing.
    if (m_State == eState::HARD_CURRENCY_UNLOCK) {
        // Exactly the price is enough: at a price of 100, 100 gold buys the drone and 99 leads to
        // the shop.
        if (saves->GetCurrency(Enums::eCurrency::GOLD) < config.hardCurrencyUnlockPrice) {
            cMetaMenuScreen::m_ShortcutButtonCurrency = Enums::eCurrency::GOLD;
            sfx::Play(Sound::BUTTON_PRESS);
            cCrateCard::m_SourcePage = P::META_SHOP_SCREEN;
            meta_pages::ShowPage(P::META_SHOP_SCREEN, true);
            // The card may sit on either armory page, so both are hidden.
            meta_pages::HidePage(P::META_ARMORY_SCREEN);
            meta_pages::HidePage(P::MULTIPLE_HELPERS_ARMORY_SCREEN);
            meta_pages::RefreshPage(P::META_MENU_SCREEN);
            return;
        }
        saves->SpendCurrency(Enums::eCurrency::GOLD, config.hardCurrencyUnlockPrice);
        FinishDroneUnlock(true);
        return;
    }
    if (m_State != eState::RV_UNLOCK) return;
    auto* ads = Core::AdsManager.Get();
    if (!ads) return;
    const auto placement = m_RewardedVideo;
    // As in Upgrade, the callback holds a Ref and not a bare pointer, because the card can
    // disappear while the video plays.
    engine::Ref<cUpgradeCard> self = this;
    ads->ShowRewardedVideo(placement, [self, placement](bool success) {
        if (auto* manager = Core::AdsManager.Get()) manager->RewardedVideoFinished(placement);
        if (cUpgradeCard* card = self.Get(); success && card) card->FinishDroneUnlock(false);
    });
}

// The common end of both ways to unlock. It charges nothing: gold is already spent by the caller,
// and byGold only tells the event how the drone was paid for. The unlock comes first so that the
// refreshed pages show it.
void cUpgradeCard::FinishDroneUnlock(bool byGold) {
    armory::UnlockDrone(m_ItemId);
    sfx::Play(Sound::BUTTON_UPGRADE);
    meta_pages::RefreshPage(P::META_MENU_SCREEN);
    meta_pages::RefreshPage(P::META_ARMORY_SCREEN);
    meta_pages::RestartEffect(m_UpgradePurchaseFX);
    meta_pages::PlaySuccessHaptic();
    armory::SendDroneUnlockEvent(m_ItemId, byGold, Enums::PlacementType::armory);
}

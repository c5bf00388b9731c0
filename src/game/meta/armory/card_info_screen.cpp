/*
 * Drives the detail page of the item whose upgrade card was pressed last. Each refresh first
 * reduces the item's saved state to one m_State, then shows the matching group of buttons, prices
 * and stats. The press handlers test the conditions again, change the saves through the armory
 * helpers, and then refresh this page and the armory page so both show the new state. Video
 * purchases finish in a callback that may run after the page has gone, so they carry their own
 * copies of the item.
 */
#include "game/meta/armory/card_info_screen.h"

#include "engine/base/format.h"
#include "engine/canvas/button.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "engine/content/templates.h"
#include "engine/scene/object.h"
#include "game/core/core.h"
#include "game/core/save/save_data_manager.h"
#include "game/meta/armory/armory_items.h"
#include "game/meta/armory/upgrade_card.h"
#include "game/meta/crates/crate_card.h"
#include "game/meta/menu/meta_menu_screen.h"
#include "game/meta/meta.h"
#include "game/meta/meta_pages.h"

ENGINE_REGISTER_COMPONENT(cCardInfoScreen)

using Enums::eUpgradeType;
using P = cPage::ePage;
using Sound = cAudioManager::Sound;

namespace {
// The page keeps no copy of its item: these read the statics of cUpgradeCard on each call, so
// pressing another card changes the answer at once. Code that runs later must copy the values
// first.
eUpgradeType ItemType() { return cUpgradeCard::m_CardPressedType; }
int ItemId() { return cUpgradeCard::m_CardPressedId; }
// Asks whether the drone feature as a whole is still to be unlocked, for which the item's id does
// not matter.
bool DroneBeforeUnlock() { return ItemType() == eUpgradeType::DRONE && !meta_pages::DroneUnlocked(); }
}  // namespace

void cCardInfoScreen::Describe(engine::Fields<cCardInfoScreen>& fields) {
    using C = cCardInfoScreen;
    fields.Add("m_LargeIcon", &C::m_LargeIcon);
    fields.Add("m_SmallIccon", &C::m_SmallIccon);
    fields.Add("m_TopExitButton", &C::m_TopExitButton);
    fields.Add("m_TitleNameText", &C::m_TitleNameText);
    fields.Add("m_LevelText", &C::m_LevelText);
    fields.Add("m_WeaponStatName", &C::m_WeaponStatName);
    fields.Add("m_SecondaryWeaponStatName", &C::m_SecondaryWeaponStatName);
    fields.Add("m_CrewStatName", &C::m_CrewStatName);
    fields.Add("m_DroneStatName", &C::m_DroneStatName);
    fields.Add("m_StatNameText", &C::m_StatNameText);
    fields.Add("m_CurrentStatText", &C::m_CurrentStatText);
    fields.Add("m_NextStatText", &C::m_NextStatText);
    fields.Add("m_UpgradeFX", &C::m_UpgradeFX);
    fields.Add("m_ExitButton", &C::m_ExitButton);
    fields.Add("m_LockedHolder", &C::m_LockedHolder);
    fields.Add("m_UnlockedHolder", &C::m_UnlockedHolder);
    fields.Add("m_EquipButton", &C::m_EquipButton);
    fields.Add("m_EquippedHolder", &C::m_EquippedHolder);
    fields.Add("m_ProgressHolder", &C::m_ProgressHolder);
    fields.Add("m_CashPurchaseButton", &C::m_CashPurchaseButton);
    fields.Add("m_RVUnlockButton", &C::m_RVUnlockButton);
    fields.Add("m_HardCurrencyUnlockButton", &C::m_HardCurrencyUnlockButton);
    fields.Add("m_CashPriceText", &C::m_CashPriceText);
    fields.Add("m_HardCurrencyPriceText", &C::m_HardCurrencyPriceText);
    fields.Add("m_ProgressText", &C::m_ProgressText);
    fields.Add("m_RVPriceText", &C::m_RVPriceText);
    fields.Add("m_LockedText", &C::m_LockedText);
    fields.Add("m_ProgressImage", &C::m_ProgressImage);
    fields.Add("m_LockedIcon", &C::m_LockedIcon);
}

// Runs both as the creation hook and from OnStartShowing. m_Wired keeps the handlers from being
// added twice, which would make one press act twice.
void cCardInfoScreen::OnCreate() {
    if (m_Wired) return;
    m_Wired = true;
    auto wire = [](engine::Ref<engine::Button>& ref, auto call) {
        // A button not set in the page's data is skipped, so a layout may leave some out.
        if (auto* button = ref.Get()) button->OnClick().Add(call);
    };
    wire(m_ExitButton, [this] { ExitButtonPressed(); });
    wire(m_TopExitButton, [this] { ExitButtonPressed(); });
    wire(m_EquipButton, [this] { EquipButtonPressed(); });
    wire(m_CashPurchaseButton, [this] { CashPurchaseButtonPressed(); });
    wire(m_HardCurrencyUnlockButton, [this] { HardCurrencyPurchaseButtonPressed(); });
    wire(m_RVUnlockButton, [this] { RVUnlockButtonPressed(); });
    meta_pages::Show(m_UpgradeFX, false);
}

void cCardInfoScreen::OnStartShowing() {
    // Makes sure the buttons are wired whichever of creation and showing comes first.
    OnCreate();
    // Clears an effect left on from an earlier visit.
    meta_pages::Show(m_UpgradeFX, false);
    OnRefresh();
}

void cCardInfoScreen::OnRefresh() {
    // The order matters: RefreshVisuals draws from the m_State and m_Equipped that DetermineState
    // sets.
    DetermineState();
    RefreshVisuals();
}

// The first matching case wins. With 10 cards required and a price of 200, 9 cards give
// IN_PROGRESS, 10 cards with 200 cash give CASH_PURCHASE, and 10 cards with 150 cash give
// RV_UNLOCK.
void cCardInfoScreen::DetermineState() {
    cMeta* meta = Core::Meta.Get();
    const cMetaUpgrade* record = armory::Record(ItemType(), ItemId());
    bool readyToUse = false;
    if (!meta || !meta->IsUnlocked(ItemType(), ItemId(), readyToUse)) {
        // Returns before m_Equipped is updated, which does no harm as the locked layout does not
        // read it.
        m_State = eState::LOCKED;
        return;
    }
    m_Equipped = armory::IsEquipped(ItemType(), ItemId());
    const int level = armory::Level(ItemType(), ItemId());
    if (!record) {
        // Without a record there is no card count or price to compare, so no purchase is offered.
        m_State = eState::IN_PROGRESS;
    } else if (ItemType() == eUpgradeType::DRONE && !readyToUse) {
        // Tested before level and cards, because a drone that is not ready must be unlocked before
        // it can be upgraded. An equipMode of 1 asks for gold, any other value for a video.
        m_State = meta_pages::DroneConfig().equipMode == 1 ? eState::HARD_CURRENCY_UNLOCK : eState::RV_UNLOCK;
    } else if (level >= meta->GetUpgradeMaxLevel(ItemType())) {
        // At the maximum no upgrade is offered: the progress group reads full.
        m_State = eState::IN_PROGRESS;
    } else if (armory::Cards(ItemType(), ItemId()) < record->GetUpgradeCardsRequired(level)) {
        m_State = eState::IN_PROGRESS;
    } else if (armory::Cash() >= record->GetUpgradePrice(level)) {
        m_State = eState::CASH_PURCHASE;
    } else {
        // Enough cards but too little cash: a video stands in for the price. RV_UNLOCK therefore
        // covers both this upgrade and the drone unlock, and DroneBeforeUnlock tells the two apart
        // later.
        m_State = eState::RV_UNLOCK;
    }
}

void cCardInfoScreen::RefreshVisuals() {
    const cMetaUpgrade* record = armory::Record(ItemType(), ItemId());
    // Without a record the page keeps what it last showed.
    if (!record) return;
    cMeta* meta = Core::Meta.Get();
    const int level = armory::Level(ItemType(), ItemId());
    for (auto* icon : {&m_LargeIcon, &m_SmallIccon})
        if (auto* image = icon->Get()) image->SetOverrideSprite(record->m_Icon);
    meta_pages::SetText(m_TitleNameText, meta_pages::Translate(record->m_Name));
    meta_pages::SetText(m_LevelText, meta_pages::Translate("Level", level + 1));

    if (m_State == eState::LOCKED) {
        meta_pages::Show(m_LockedHolder, true);
        meta_pages::Show(m_UnlockedHolder, false);
        // Replaces the small icon set by the loop above, so it has to come after it; the large
        // icon still shows the item itself.
        if (auto* small = m_SmallIccon.Get()) small->SetOverrideSprite(m_LockedIcon);
        meta_pages::SetText(m_LockedText, armory::LockedText(ItemType(), ItemId(), "ReachChapter"));
    } else {
        meta_pages::Show(m_LockedHolder, false);
        meta_pages::Show(m_UnlockedHolder, true);
        // m_State holds one value, so at most one of these four groups is visible.
        meta_pages::Show(m_ProgressHolder, m_State == eState::IN_PROGRESS);
        meta_pages::Show(m_RVUnlockButton, m_State == eState::RV_UNLOCK);
        meta_pages::Show(m_HardCurrencyUnlockButton, m_State == eState::HARD_CURRENCY_UNLOCK);
        meta_pages::Show(m_CashPurchaseButton, m_State == eState::CASH_PURCHASE);
        // Until the drone is unlocked, its price button is also the way to equip it, so both the
        // equip button and the equipped mark stay hidden.
        const bool equippable =
            !(DroneBeforeUnlock() && (m_State == eState::RV_UNLOCK || m_State == eState::HARD_CURRENCY_UNLOCK));
        meta_pages::Show(m_EquipButton, equippable && !m_Equipped);
        meta_pages::Show(m_EquippedHolder, equippable && m_Equipped);
        const int price = record->GetUpgradePrice(level);
        const int cards = armory::Cards(ItemType(), ItemId());
        const int required = record->GetUpgradeCardsRequired(level);
        const bool maxed = meta && level >= meta->GetUpgradeMaxLevel(ItemType());
        switch (m_State) {
            case eState::CASH_PURCHASE:
                meta_pages::SetText(m_CashPriceText, engine::Format("<sprite name=\"cash\">{0:N0}", price));
                break;
            case eState::RV_UNLOCK:
                // For the drone the button offers to equip for a video. For an upgrade it shows
                // the cash price the player falls short of, next to the ad icon.
                meta_pages::SetText(m_RVPriceText,
                                    DroneBeforeUnlock()
                                        ? meta_pages::Translate("equip_formatted", "<sprite name=\"ADS_B\">")
                                        : engine::Format("<sprite name=\"cash\"><color=#941C2F>{0}</color> <sprite "
                                                         "name=\"ads\" color=#000000>",
                                                         price));
                break;
            case eState::IN_PROGRESS:
                // 3 cards of 12 fill the bar to 0.25. At the maximum level the bar is full and the
                // division is skipped. Below it, IN_PROGRESS means cards < required, so with a
                // card count of 0 or more the divisor is above zero.
                if (auto* fill = m_ProgressImage.Get()) fill->SetFillAmount(maxed ? 1 : float(cards) / float(required));
                meta_pages::SetText(m_ProgressText, maxed ? meta_pages::Translate("LevelMax")
                                                          : meta_pages::Translate("CardProgress", cards, required));
                break;
            case eState::HARD_CURRENCY_UNLOCK:
                if (DroneBeforeUnlock())
                    meta_pages::SetText(
                        m_HardCurrencyPriceText,
                        meta_pages::Translate("equip_formatted",
                                              engine::Format("<sprite name=\"gold\">{0}",
                                                             meta_pages::DroneConfig().hardCurrencyUnlockPrice)));
                break;
            default:
                break;
        }
    }
    // Runs for locked items too, so the player can see the stats before unlocking.
    RefreshStats();
}

// Shows the damage at the current level beside that of the next one. The caption is set first, so
// it changes even when the item has no damage to show.
void cCardInfoScreen::RefreshStats() {
    const std::string* caption = nullptr;
    switch (ItemType()) {
        case eUpgradeType::WEAPON:
            caption = &m_WeaponStatName;
            break;
        case eUpgradeType::SECONDARY_WEAPON:
            caption = &m_SecondaryWeaponStatName;
            break;
        case eUpgradeType::CREW_MEMBER:
            caption = &m_CrewStatName;
            break;
        case eUpgradeType::DRONE:
            caption = &m_DroneStatName;
            break;
        default:
            return;
    }
    const int level = armory::Level(ItemType(), ItemId());
    float now = 0, next = 0;
    meta_pages::SetText(m_StatNameText, meta_pages::Translate(*caption));
    // If either lookup fails, both numbers keep their earlier text, so the pair is never half
    // updated.
    if (!armory::DisplayDamage(ItemType(), ItemId(), level, now) ||
        !armory::DisplayDamage(ItemType(), ItemId(), level + 1, next))
        return;
    meta_pages::SetText(m_CurrentStatText, engine::Format("{0:F1}", now));
    // One decimal place: 12.34 shows as 12.3.
    meta_pages::SetText(m_NextStatText, engine::Format("{0:F1}", next));
}

void cCardInfoScreen::RestartEffect() { meta_pages::RestartEffect(m_UpgradeFX); }

void cCardInfoScreen::ExitButtonPressed() {
    if (!meta_pages::CanPressButton()) return;
    // The effect is switched off before the page hides, so it does not show again with the next
    // item.
    meta_pages::Show(m_UpgradeFX, false);
    sfx::Play(Sound::BUTTON_PRESS);
    meta_pages::HidePage(P::CARD_INFO_SCREEN);
}

void cCardInfoScreen::EquipButtonPressed() {
    auto* saves = Core::SaveDataManager.Get();
    if (!meta_pages::CanPressButton() || !saves) return;
    sfx::Play(Sound::SECONDARY_EQUIPPED);
    saves->SetEquippedUpgradeId(ItemType(), ItemId());
    saves->TriggerDelayedAutoSave();
    // Must follow the change of the equipped id, which DetermineState reads back to swap the equip
    // button for the equipped mark.
    OnRefresh();
    meta_pages::RefreshPage(P::META_ARMORY_SCREEN);
}

// Ignores m_State and tests everything against the current saves, since cash, cards or level may
// have changed since the last refresh.
void cCardInfoScreen::CashPurchaseButtonPressed() {
    if (!meta_pages::CanPressButton()) return;
    cMeta* meta = Core::Meta.Get();
    cMetaUpgrade* record = armory::Record(ItemType(), ItemId());
    auto* saves = Core::SaveDataManager.Get();
    if (!meta || !record || !saves) return;
    const int level = armory::Level(ItemType(), ItemId());
    const int price = record->GetUpgradePrice(level);
    // Cash equal to the price is enough. A negative price is refused, as any cash balance from
    // zero up would pass the comparison with it.
    if (level >= meta->GetUpgradeMaxLevel(ItemType()) || price < 0 || armory::Cash() < price ||
        armory::Cards(ItemType(), ItemId()) < record->GetUpgradeCardsRequired(level))
        return;
    RestartEffect();
    sfx::Play(Sound::BUTTON_UPGRADE);
    // The price was read at the old level, before Upgrade raises it. Upgrade takes only the cards,
    // so the cash is spent here.
    saves->SpendCurrency(Enums::eCurrency::CASH, price);
    armory::Upgrade(ItemType(), ItemId(), *record, level);
    meta_pages::RefreshPage(P::CARD_INFO_SCREEN);
    meta_pages::RefreshPage(P::META_ARMORY_SCREEN);
    // Saved once cash, cards and level have all changed, so the save holds the whole purchase.
    saves->SaveGame();
    // The level is read again after the upgrade: going from 3 to 4 reports 4.
    armory::SendUpgradeEvent(ItemType(), ItemId(), float(price), false, armory::Level(ItemType(), ItemId()), true);
}

void cCardInfoScreen::RVUnlockButtonPressed() {
    if (!meta_pages::CanPressButton()) return;
    cMeta* meta = Core::Meta.Get();
    cMetaUpgrade* record = armory::Record(ItemType(), ItemId());
    auto* ads = Core::AdsManager.Get();
    if (!meta || !record || !ads) return;
    // Copied now because the pressed card's statics may name another item by the time the video
    // ends.
    const eUpgradeType type = ItemType();
    const int id = ItemId();
    const int level = armory::Level(type, id);
    const auto placement = armory::VideoForUpgrade(type, id);
    sfx::Play(Sound::BUTTON_PRESS);
    // The callbacks hold a reference they can test instead of a bare this. If the page has gone,
    // the effect is skipped but the reward is still given.
    engine::Ref<cCardInfoScreen> self = this;
    // The drone unlock returns before the level and card checks below, which apply only to
    // upgrades.
    if (DroneBeforeUnlock() && m_State == eState::RV_UNLOCK) {
        sfx::Play(Sound::BUTTON_PRESS);
        ads->ShowRewardedVideo(placement, [self, placement, id](bool success) {
            if (auto* manager = Core::AdsManager.Get()) manager->RewardedVideoFinished(placement);
            if (!success) return;
            // Unlocks and equips in one step, and must come before the refreshes so that both
            // pages read the new state.
            armory::UnlockDrone(id);
            sfx::Play(Sound::BUTTON_UPGRADE);
            meta_pages::PlaySuccessHaptic();
            meta_pages::RefreshPage(P::CARD_INFO_SCREEN);
            meta_pages::RefreshPage(P::META_ARMORY_SCREEN);
            if (auto* page = self.Get()) page->RestartEffect();
            armory::SendDroneUnlockEvent(id, false, Enums::PlacementType::armory);
        });
        return;
    }
    // The page's state may be stale: nothing is sold past the maximum or
    // without the cards.
    if (level >= meta->GetUpgradeMaxLevel(type) || armory::Cards(type, id) < record->GetUpgradeCardsRequired(level))
        return;
    // The item's kind, id and level are captured by value, so the reward goes to the item the
    // player chose.
    ads->ShowRewardedVideo(placement, [self, placement, type, id, level](bool success) {
        if (auto* manager = Core::AdsManager.Get()) manager->RewardedVideoFinished(placement);
        // Looked up again, since pointers from before the video may no longer hold. The ad is
        // reported finished first, so that happens even when the reward is dropped.
        cMetaUpgrade* data = armory::Record(type, id);
        auto* saves = Core::SaveDataManager.Get();
        if (!success || !data || !saves) return;
        if (auto* page = self.Get()) page->RestartEffect();
        sfx::Play(Sound::BUTTON_UPGRADE);
        // Uses the level from the press, so the cards taken match the check made before the video.
        // No cash is spent on this route.
        armory::Upgrade(type, id, *data, level);
        saves->SaveGame();
        meta_pages::RefreshPage(P::CARD_INFO_SCREEN);
        meta_pages::RefreshPage(P::META_ARMORY_SCREEN);
        armory::SendUpgradeEvent(type, id, 0, true, armory::Level(type, id), true);
    });
}

void cCardInfoScreen::HardCurrencyPurchaseButtonPressed() {
    if (!meta_pages::CanPressButton()) return;
    sfx::Play(Sound::BUTTON_PRESS);
    auto* saves = Core::SaveDataManager.Get();
    // Acts only on a drone in the gold state, so a press left over from another state spends
    // nothing.
    if (ItemType() != eUpgradeType::DRONE || m_State != eState::HARD_CURRENCY_UNLOCK || !saves) return;
    const int price = meta_pages::DroneConfig().hardCurrencyUnlockPrice;
    // With a price of 50, a balance of 49 leads to the shop with nothing spent, while exactly 50
    // buys the drone.
    if (saves->GetCurrency(Enums::eCurrency::GOLD) < price) {
        cMetaMenuScreen::m_ShortcutButtonCurrency = Enums::eCurrency::GOLD;
        sfx::Play(Sound::BUTTON_PRESS);
        cCrateCard::m_SourcePage = P::META_SHOP_SCREEN;
        meta_pages::ShowPage(P::META_SHOP_SCREEN);
        // The shop is already showing when these go. The list names every page this one may have
        // been opened over, so none stays behind the shop.
        for (P page : {P::CARD_INFO_SCREEN, P::META_ARMORY_SCREEN, P::MULTIPLE_HELPERS_ARMORY_SCREEN})
            meta_pages::HidePage(page);
        meta_pages::RefreshPage(P::META_MENU_SCREEN);
        return;
    }
    saves->SpendCurrency(Enums::eCurrency::GOLD, price);
    armory::UnlockDrone(ItemId());
    sfx::Play(Sound::BUTTON_UPGRADE);
    meta_pages::PlaySuccessHaptic();
    // Refreshed after the unlock, so DetermineState no longer offers the gold price.
    meta_pages::RefreshPage(P::CARD_INFO_SCREEN);
    meta_pages::RefreshPage(P::META_ARMORY_SCREEN);
    RestartEffect();
    armory::SendDroneUnlockEvent(ItemId(), true, Enums::PlacementType::armory);
}

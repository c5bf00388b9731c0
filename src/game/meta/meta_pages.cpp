/*
 * Gives the meta pages small free functions that fetch a manager from Core on each call and
 * tolerate its absence: yes-or-no questions then answer false and commands do nothing. No state is
 * kept here between calls. Most functions only pass a call on, while the video offer also starts
 * or stops polling on the time hub, and the item transaction turns a short record into a full
 * analytics event.
 */
#include "game/meta/meta_pages.h"

#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "engine/platform/haptics.h"
#include "game/core/ab/ab_manager.h"
#include "game/core/core.h"
#include "game/core/save/save_data_manager.h"
#include "game/core/time_manager.h"
#include "game/flow/game/game_manager.h"
#include "game/meta/meta.h"
#include "game/ui/pages/page_input.h"
#include "game/ui/pages/ui_manager.h"
#include "quenlo/quenlo.h"

namespace meta_pages {

// Null while there is no save manager, so callers have to test the result, as the functions below
// do.
SaveData::cSaveDataManager* Saves() { return Core::SaveDataManager.Get(); }
cMeta* Meta() { return Core::Meta.Get(); }

// A result of 0 can mean index 0 or a missing save manager; callers cannot tell the two apart.
int MissionIndex() {
    auto* saves = Saves();
    return saves ? saves->GetMissionIndex() : 0;
}

bool IsDioramaCohort() {
    auto* ab = Core::ABManager.Get();
    return ab && ab->IsDioramaPresent();
}

RemoteData::DroneRemoteConfig DroneConfig() {
    return quenlo::Quenlo::GetItemOrDefault<RemoteData::DroneRemoteConfig>();
}

// Looks for the recorded purchase of drone slot 0, not at mission progress. Reaching the drone's
// unlock level does not make this true until the purchase is in the save.
bool DroneUnlocked() {
    auto* saves = Saves();
    return saves && saves->PurchaseSaveData().WasUpgradePurchased(Enums::eUpgradeType::DRONE, 0);
}

void PlayMapMusic() {
    if (auto* audio = Core::AudioManager.Get()) audio->PlayMusic(cAudioManager::Music::MAP, true, 0.5f);
}

void PlaySuccessHaptic() { engine::haptics::Play(engine::haptics::Pattern::Success); }

bool CanPressButton() {
    auto* ui = Core::UIManager.Get();
    return ui && ui->CanPressButton();
}

bool IsTransitioning() {
    auto* ui = Core::UIManager.Get();
    return ui && ui->IsTransitioning();
}

bool ShowingRewardedVideo() {
    auto* ads = Core::AdsManager.Get();
    return ads && ads->IsShowingRewardedVideo();
}

void ShowPage(cPage::ePage page, bool hidePreviousSingle) {
    if (auto* ui = Core::UIManager.Get()) ui->ShowPage(page, hidePreviousSingle);
}

void HidePage(cPage::ePage page) {
    if (auto* ui = Core::UIManager.Get()) ui->HidePage(page);
}

void RefreshPage(cPage::ePage page) {
    if (auto* ui = Core::UIManager.Get()) ui->RefreshPage(page);
}

bool IsPageActive(cPage::ePage page) {
    auto* ui = Core::UIManager.Get();
    return ui && ui->IsPageActive(page);
}

// The page itself lists its button rectangles. If the page is not found the list stays empty, and
// the position is judged without any buttons.
bool IsFreeAreaTap(cPage::ePage page, engine::Vec2 position) {
    std::vector<engine::RectTransform*> rects;
    if (auto* ui = Core::UIManager.Get())
        if (cPage* shown = ui->TryGetPage(page)) shown->GetButtonRects(rects);
    return !pages::HitsActiveRect(rects, position) && pages::IsOutsideEdgeBands(position, pages::ScreenHeight());
}

void SetText(const engine::Ref<engine::Text>& text, std::string value) {
    if (auto* target = text.Get()) target->SetText(std::move(value));
}

// The button is shown in both states; only the icon and the tints differ. The offer's references
// are used during the call and not kept, so it may be built as a temporary, but the receiver is
// handed to the hub and has to be taken off it before it dies.
void ShowVideoOffer(const sVideoOffer& offer, bool ready, IUpdateIntervals* receiver) {
    Show(offer.m_Button, true);
    Enable(offer.m_NotLoadedIcon, !ready);
    for (const auto* image : {&offer.m_Image, &offer.m_Arrow})
        if (auto* target = image->Get()) target->SetColor(ready ? offer.m_Active : offer.m_Inactive);
    auto* hub = Core::TimeManager.Get();
    // The drawing is already done here, so a missing hub costs only the polling.
    if (!hub) return;
    // The receiver stays registered until a later call passes ready as true with the same
    // receiver, or its owner removes it.
    if (ready)
        hub->RemoveFromIntervals(receiver);
    else
        hub->RegisterForIntervals(receiver);
}

// The order matters: off, then on. The object ends up active even if it was hidden before.
void RestartEffect(const engine::Ref<engine::Object>& effect) {
    if (auto* object = effect.Get()) {
        object->SetActive(false);
        object->SetActive(true);
    }
}

// Without a game manager the event is dropped, not queued.
void SendItemTransaction(const sItemTransaction& transaction) {
    auto* manager = Core::GameManager.Get();
    if (!manager) return;
    cGameManager::sAnalyticsEvent event;
    event.m_Type = cGameManager::eEventType::ITEM_TRANSACTION;
    // The test is >= 0, so an explicit level 0 is kept. Left at -1 with mission index 4, the event
    // carries level 5.
    event.m_Level = transaction.m_Level >= 0 ? transaction.m_Level : MissionIndex() + 1;
    event.m_ItemNameType = transaction.m_ItemName;
    event.m_ItemType = transaction.m_ItemType;
    event.m_ItemCost = transaction.m_Cost;
    event.m_TransactionType = Enums::TransactionType::In;
    event.m_ItemCurrencyType = transaction.m_Currency;
    event.m_IAPLocalCurrency = "null";
    event.m_Balance = transaction.m_Balance;
    event.m_Placement = transaction.m_Placement;
    event.m_ItemTypeId = transaction.m_ItemId;
    manager->RegisterAnalyticsEvent(event, true);
}

// Weapons have no case of their own: they fall to the default, and so does NOT_SET. A new kind
// would be reported as a weapon upgrade until it gets a case.
Enums::ItemNameType UpgradeItemName(Enums::eUpgradeType type) {
    switch (type) {
        case Enums::eUpgradeType::SECONDARY_WEAPON:
            return Enums::ItemNameType::secondary_weapon_upgrade;
        case Enums::eUpgradeType::CREW_MEMBER:
            return Enums::ItemNameType::crew_member_uprgade;
        case Enums::eUpgradeType::DRONE:
            return Enums::ItemNameType::drone_upgrade;
        default:
            return Enums::ItemNameType::weapon_upgrade;
    }
}

}  // namespace meta_pages

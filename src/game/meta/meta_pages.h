// What the meta pages share: null-safe reach of the managers, sounds and
// haptics, texts through the translator, page switches, and the item
// transaction that every purchase, grant and unlock reports.
#pragma once

#include <string>
#include <string_view>

#include "engine/base/format.h"
#include "engine/scene/object.h"
#include "engine/scene/ref.h"
#include "game/common/analytics_types.h"
#include "game/common/upgrade_type.h"
#include "game/core/ab/remote_records.h"
#include "game/core/ads/ads_manager.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/localization/localization.h"
#include "game/ui/pages/page.h"

#include "engine/canvas/graphic.h"
#include "game/core/time_receivers.h"

namespace engine {
class Image;
class Text;
}  // namespace engine
class cMeta;
namespace SaveData {
class cSaveDataManager;
}

namespace meta_pages {

SaveData::cSaveDataManager* Saves();
cMeta* Meta();
int MissionIndex();
bool IsDioramaCohort();
RemoteData::DroneRemoteConfig DroneConfig();
bool DroneUnlocked();

void PlayMapMusic();
void PlaySuccessHaptic();

bool CanPressButton();
bool IsTransitioning();
bool ShowingRewardedVideo();
void ShowPage(cPage::ePage page, bool hidePreviousSingle = false);
void HidePage(cPage::ePage page);
void RefreshPage(cPage::ePage page);
bool IsPageActive(cPage::ePage page);
// A tap on the page's free area: on none of its active buttons and outside
// the top and bottom sixteenth of the screen.
bool IsFreeAreaTap(cPage::ePage page, engine::Vec2 position);

void SetText(const engine::Ref<engine::Text>& text, std::string value);
template <typename... Args>
std::string Translate(std::string_view key, const Args&... args) {
    if constexpr (sizeof...(Args) == 0)
        return Localization::GetTranslation(key);
    else
        return engine::Format(Localization::GetTranslation(key), args...);
}

// A rank's name as the pages show it: through the text key "rank_" + name
// where one exists, else as it stands in the settings.
inline std::string RankName(const std::string& name) {
    const std::string key = "rank_" + name;
    return Localization::KeyExist(key) ? Localization::GetTranslation(key) : name;
}

template <typename T>
void Show(const engine::Ref<T>& ref, bool show) {
    if (auto* target = ref.Get()) {
        if constexpr (std::is_same_v<T, engine::Object>)
            target->SetActive(show);
        else
            target->GetObject().SetActive(show);
    }
}
template <typename T>
bool IsShown(const engine::Ref<T>& ref) {
    auto* target = ref.Get();
    if constexpr (std::is_same_v<T, engine::Object>)
        return target && target->ActiveSelf();
    else
        return target && target->GetObject().ActiveSelf();
}
template <typename T>
void Enable(const engine::Ref<T>& ref, bool enabled) {
    if (auto* target = ref.Get()) target->SetEnabled(enabled);
}
// A video offer drawn as ready or not, its button and arrow tinted; while
// no video is ready the receiver polls the update hub until one is.
struct sVideoOffer {
    const engine::Ref<engine::Object>& m_Button;
    const engine::Ref<engine::Image>& m_NotLoadedIcon;
    const engine::Ref<engine::Image>& m_Image;
    const engine::Ref<engine::Image>& m_Arrow;
    engine::Color m_Active, m_Inactive;
};
void ShowVideoOffer(const sVideoOffer& offer, bool ready, IUpdateIntervals* receiver);

// An effect object played again from its start.
void RestartEffect(const engine::Ref<engine::Object>& effect);

// One item transaction; fields left out stay as the kind of event wants.
struct sItemTransaction {
    Enums::ItemNameType m_ItemName = Enums::ItemNameType::weapon_upgrade;
    Enums::ItemType m_ItemType = Enums::ItemType::persistent;
    float m_Cost = 0;
    Enums::CurrencyUsedType m_Currency = Enums::CurrencyUsedType::cash;
    float m_Balance = 0;
    Enums::PlacementType m_Placement = Enums::PlacementType::armory;
    int m_ItemId = -1;
    int m_Level = -1;  // -1: mission index + 1
};
void SendItemTransaction(const sItemTransaction& transaction);
Enums::ItemNameType UpgradeItemName(Enums::eUpgradeType type);

}  // namespace meta_pages

/*
 * Passes the game's requests for ads to the publisher SDK, naming each placement after its enum
 * member. ShowRewardedVideo raises a flag that only RewardedVideoFinished lowers, so the caller's
 * callback has to call it. Interstitials first pass a mission index test, which draws on the save
 * data and the A/B manager's ads record. The GetVideoForUpgrade overloads choose the placement for
 * an item.
 */
#include "game/core/ads/ads_manager.h"

#include <fmt/format.h>

#include "engine/content/templates.h"
#include "engine/scene/world.h"
#include "game/common/crew_members.h"
#include "game/common/drone_type.h"
#include "game/common/player_weapon.h"
#include "game/common/secondary_weapon.h"
#include "game/core/ab/ab_manager.h"
#include "game/core/core.h"
#include "game/core/save/save_data_manager.h"
#include "quenlo/quenlo.h"

ENGINE_REGISTER_COMPONENT(cAdsManager)

void cAdsManager::OnCreate() {
    Core::AdsManager = engine::Ref<cAdsManager>(this);
    auto& world = engine::World::Current();
    // Only a root object is moved; a child stays in its parent's scene.
    if (GetObject().Scene() != world.PersistentScene() && !GetTransform().Parent())
        world.MoveToScene(GetObject(), world.PersistentScene());
}

void cAdsManager::ShowRewardedVideo(eRewardedAd type, std::function<void(bool)> onComplete) {
    // Raised before the SDK call, so a callback that runs at once can lower it; raised afterwards,
    // it would stay up.
    m_ShowingRewardedVideo = true;
    quenlo::Quenlo::ShowRewardedVideo(std::move(onComplete), engine::EnumName(type));
}

// The type plays no part: one flag covers all rewarded videos.
void cAdsManager::RewardedVideoFinished(eRewardedAd) { m_ShowingRewardedVideo = false; }

bool cAdsManager::IsRewardedVideoReady(eRewardedAd) const { return quenlo::Quenlo::IsRewardedVideoAvailable(); }

void cAdsManager::ShowIntersitial(eFullsceenAd type, std::function<void()> onComplete) {
    const auto* saves = Core::SaveDataManager.Get();
    const cABManager* ab = Core::ABManager.Get();
    // Without a manager the record's built-in default of 3 applies.
    const int noAdsUntilLevel = ab ? ab->GetAdsConfig().noAdsUntilLevel : RemoteData::AdsConfig().noAdsUntilLevel;
    // With no save manager the limit is not applied and the request goes to the SDK.
    if (saves && saves->GetMissionIndex() < noAdsUntilLevel) {
        // Calling an empty std::function throws, hence the test.
        if (onComplete) onComplete();
        return;
    }
    quenlo::Quenlo::ShowInterstitial(std::move(onComplete), false, engine::EnumName(type));
}

void cAdsManager::ShowBanner() { quenlo::Quenlo::ShowBanner(nullptr); }
void cAdsManager::HideBanner() { quenlo::Quenlo::HideBanner(); }

namespace {
// Logs the value by name and returns the fallback, so an item without a case still gets a
// placement.
template <typename E>
cAdsManager::eRewardedAd Unmapped(E value, cAdsManager::eRewardedAd fallback) {
    Core::LogError(fmt::format("Unable to get video type for upgrade {}", engine::EnumName(value)));
    return fallback;
}
}  // namespace

// Adding an offset would not do: TRIPLE_GATLING is 2, and 7 + 2 is WEAPON_ALTERNATING_BARRELS,
// while its own placement is 12.
cAdsManager::eRewardedAd cAdsManager::GetVideoForUpgrade(Enums::ePlayerWeapon weapon) {
    using Enums::ePlayerWeapon;
    switch (weapon) {
        case ePlayerWeapon::GATLING:
            return eRewardedAd::WEAPON_GATLING;
        case ePlayerWeapon::DOUBLE_GATLING:
            return eRewardedAd::WEAPON_DOUBLE_GATLING;
        case ePlayerWeapon::TRIPLE_GATLING:
            return eRewardedAd::WEAPON_TRIPLE_GATLING;
        case ePlayerWeapon::ALTERNATING_BARRELS:
            return eRewardedAd::WEAPON_ALTERNATING_BARRELS;
        case ePlayerWeapon::BURST:
            return eRewardedAd::WEAPON_BURST;
        case ePlayerWeapon::SHOTGUN:
            return eRewardedAd::WEAPON_SHOTGUN;
        default:
            return Unmapped(weapon, eRewardedAd::UNDEFINED_WEAPON);
    }
}

cAdsManager::eRewardedAd cAdsManager::GetVideoForUpgrade(Enums::eSecondaryWeapon weapon) {
    using Enums::eSecondaryWeapon;
    switch (weapon) {
        case eSecondaryWeapon::ROCKET_LAUNCHER:
            return eRewardedAd::SECONDARY_ROCKET_LAUNCHER;
        case eSecondaryWeapon::GRENADE_LAUNCHER:
            return eRewardedAd::SECONDARY_GRENADE_LAUNCHER;
        case eSecondaryWeapon::BOMBING_RUN:
            return eRewardedAd::SECONDARY_BOMBING_RUN;
        default:
            return Unmapped(weapon, eRewardedAd::UNDEFINED_SECONDARY_WEAPON);
    }
}

// The two enums order these differently: ANTI_AIR comes before EXPLOSIVE, but CREW_EXPLOSIVE is 17
// and CREW_ANTI_AIR 18. NONE and COUNT reach the default.
cAdsManager::eRewardedAd cAdsManager::GetVideoForUpgrade(Enums::eCrewMembers crewMember) {
    using Enums::eCrewMembers;
    switch (crewMember) {
        case eCrewMembers::RIFLE:
            return eRewardedAd::CREW_RIFLE;
        case eCrewMembers::ANTI_AIR:
            return eRewardedAd::CREW_ANTI_AIR;
        case eCrewMembers::EXPLOSIVE:
            return eRewardedAd::CREW_EXPLOSIVE;
        default:
            return Unmapped(crewMember, eRewardedAd::UNDEFINED_CREW);
    }
}

// NONE and COUNT are both logged and give UNDEFINED_DRONE.
cAdsManager::eRewardedAd cAdsManager::GetVideoForUpgrade(Enums::eDroneType drone) {
    if (drone == Enums::eDroneType::MINIGUN) return eRewardedAd::DRONE_MINIGUN;
    return Unmapped(drone, eRewardedAd::UNDEFINED_DRONE);
}

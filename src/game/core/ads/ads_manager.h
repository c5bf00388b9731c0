// The game's one door to ads: rewarded videos for every reward offer and
// interstitials between missions (none for the first few). While a video
// shows, the page buttons wait for its callback.
#pragma once

#include <functional>

#include "engine/content/enum_info.h"
#include "engine/content/fields.h"
#include "engine/scene/component.h"

namespace Enums {
enum class ePlayerWeapon : int;
enum class eSecondaryWeapon : int;
enum class eCrewMembers : int;
enum class eDroneType : int;
}  // namespace Enums

class cAdsManager : public engine::Component {
    ENGINE_COMPONENT(cAdsManager)
public:
    // The member's name is the placement sent to the SDK.
    ENGINE_NESTED_ENUM(eRewardedAd, NOT_SET = -1, INCREMENTAL_UPGRADE = 0, PLAYER_REVIVE, RESULTS_DOUBLE_CASH,
                       SPECIAL_BULLET, OUT_OF_AMMO, REFILL_AMMO, FREE_CRATE, WEAPON_GATLING, WEAPON_DOUBLE_GATLING,
                       WEAPON_ALTERNATING_BARRELS, WEAPON_BURST = 10, WEAPON_SHOTGUN, WEAPON_TRIPLE_GATLING,
                       SECONDARY_ROCKET_LAUNCHER, SECONDARY_GRENADE_LAUNCHER, SECONDARY_BOMBING_RUN, CREW_RIFLE,
                       CREW_EXPLOSIVE, CREW_ANTI_AIR, UNDEFINED_WEAPON, UNDEFINED_SECONDARY_WEAPON = 20, UNDEFINED_CREW,
                       LOOTBOX_DOUBLE_DOLLAR, SHOP_DOLLAR, XP_DOUBLE_GOLD, XP_DOUBLE_DOLLAR, LEAGUE_DOUBLE_GOLD,
                       LEAGUE_DOUBLE_DOLLAR, LOOTBOX_DOUBLE_SCRAP, DIORAMA_COMPLETE, RESULTS_DOUBLE_CASH_AND_SCRAP = 30,
                       DRONE_MINIGUN, UNDEFINED_DRONE = 32)
    ENGINE_NESTED_ENUM(eFullsceenAd, MISSION_COMPLETE = 0, QUIT_TO_MAP = 1, RESTART_LEVEL = 2, LEVEL_FAILED = 3,
                       BLOCK_BEFORE_LEVEL = 4)

    static void Describe(engine::Fields<cAdsManager>&) {}

    // onComplete(true) only when the video was watched to the end. Its
    // first act should be RewardedVideoFinished.
    void ShowRewardedVideo(eRewardedAd type, std::function<void(bool)> onComplete);
    void RewardedVideoFinished(eRewardedAd type);
    bool IsShowingRewardedVideo() const { return m_ShowingRewardedVideo; }
    bool IsRewardedVideoReady(eRewardedAd type) const;
    // Below the ads record's first level, onComplete runs at once and
    // nothing shows.
    void ShowIntersitial(eFullsceenAd type, std::function<void()> onComplete);
    void ShowBanner();
    void HideBanner();

    static eRewardedAd GetVideoForUpgrade(Enums::ePlayerWeapon weapon);
    static eRewardedAd GetVideoForUpgrade(Enums::eSecondaryWeapon weapon);
    static eRewardedAd GetVideoForUpgrade(Enums::eCrewMembers crewMember);
    static eRewardedAd GetVideoForUpgrade(Enums::eDroneType drone);

private:
    void OnCreate() override;

    bool m_ShowingRewardedVideo = false;
};

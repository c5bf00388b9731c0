/*
 * Answers playtest's questions about the running game by filling the shared Inspector with
 * functions that read the game's managers, and turns finished missions into lines of JSON.
 * Functions that need a manager look it up through Core when called, so they can be wired before a
 * level or a save exists and give an empty or fixed answer meanwhile. A per-frame observer keeps
 * its notes in one MissionWatch: it compares the game's state with the last one seen, times the
 * loading, tracks the lowest hit points and, on an ending, stores the line that lastMission
 * returns.
 */
#include "app/runtime/game_inspector.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>

#include "app/runtime/inspector.h"
#include "app/runtime/ui_inspector.h"
#include "engine/content/enum_info.h"
#include "engine/physics/collider.h"
#include "engine/platform/preferences.h"
#include "engine/render/camera.h"
#include "game/common/currency.h"
#include "game/common/enemy_type.h"
#include "game/core/ab/ab_manager.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/core.h"
#include "game/core/save/save_data_manager.h"
#include "game/enemies/enemy.h"
#include "game/events/headshot/event_manager.h"
#include "game/events/headshot/headshot_event_so.h"
#include "game/events/leagues/pages/league_screen.h"
#include "game/events/leagues/pages/league_screen_element.h"
#include "game/flow/game/game_manager.h"
#include "game/flow/level/level.h"
#include "game/flow/level/level_data.h"
#include "game/flow/level/level_manager.h"
#include "game/flow/stages/stage.h"
#include "game/flow/waves/wave_manager.h"
#include "game/meta/meta.h"
#include "game/player/combat/bullet.h"
#include "game/player/combat/hp.h"
#include "game/player/helpers/helpers_manager.h"
#include "game/player/pickups/pickup.h"
#include "game/player/player.h"
#include "game/player/secondary/flare.h"
#include "game/player/structures/structure.h"
#include "game/player/structures/weak_point.h"
#include "game/ui/debug/game_debugger.h"
#include "game/ui/pages/ui_manager.h"
#include "quenlo/ads.h"

namespace holdfire {
namespace {

using eState = cGameManager::eState;

// What the observer remembers between frames. The ended count only grows, so a reader can tell a
// new ending from the old one even when two lines have the same text.
struct MissionWatch {
    bool seen = false;
    eState last = eState::LOADING;
    int ended = 0;
    std::string lastLine;
    std::chrono::steady_clock::time_point loadStarted;
    double loadMs = 0;
    int lowestHp = -1;  // the player's lowest hit points in the mission so far
};
// One watch serves the whole process, built at first use; MissionLine and the inspector's
// functions read what ObserveGameFrame wrote to it.
MissionWatch& Watch() {
    static MissionWatch watch;
    return watch;
}

// Must run while the level and the watch still hold the mission's figures. The ordered JSON keeps
// the keys in the sequence written here, where plain nlohmann json would sort them by name.
std::string MissionLine(const cLevel& level, bool won) {
    auto* save = Core::SaveDataManager.Get();
    int index = save ? save->GetMissionIndex() : 0;
    // A win read while the save says 8 is reported as mission 7; a loss at 8 stays 8.
    if (won) index--;  // the index has already moved past the level won
    // The zone shown, which a narrative choice may have changed from the
    // zone order's that the level keeps.
    const cLevelManager* levels = Core::LevelManager.Get();
    const Enums::eZone zone = levels ? levels->GetDressedZone() : level.GetZone();
    const cPlayer* player = Core::Player.Get();
    // Only types with a count above zero are listed, so a mission without kills gives an empty
    // object, not a row of zeros.
    nlohmann::ordered_json kills = nlohmann::ordered_json::object();
    for (const auto& [type, count] : level.m_EnemiesKilled)
        if (count > 0) kills[std::string(engine::EnumName(Enums::eEnemyType(type)))] = count;
    nlohmann::ordered_json allyKills = nlohmann::ordered_json::object();
    for (const auto& [ally, count] : level.m_AllyKills)
        if (count > 0) allyKills[std::string(engine::EnumName(Enums::eIncrementalUpgrade(ally)))] = count;
    // The seconds keep one decimal: 83.46 becomes 834.6, rounds to 835 and is written as 83.5.
    // hp_min is -1 if no hit points were read during the mission.
    nlohmann::ordered_json line = {{"event", "mission"},
                                   {"index", index},
                                   {"type", std::string(engine::EnumName(level.GetLevelType()))},
                                   {"zone", std::string(engine::EnumName(zone))},
                                   {"result", won ? "won" : "lost"},
                                   {"seconds", std::round(double(level.GetLevelTime()) * 10.0) / 10.0},
                                   {"revives", player ? player->ReviveCount() : 0},
                                   {"hp_min", Watch().lowestHp},
                                   {"kills", kills},
                                   {"ally_kills", allyKills},
                                   {"headshots", level.GetHeadshotCount()},
                                   {"load_ms", std::round(Watch().loadMs)}};
    return line.dump();
}

// What the armory shows of every item of the player's data set: its level
// against the kind's maximum, its cards, whether it is unlocked, and what
// is equipped.
std::string ArmoryJson() {
    auto* save = Core::SaveDataManager.Get();
    cMeta* meta = Core::Meta.Get();
    nlohmann::ordered_json armory = {{"items", nlohmann::ordered_json::array()},
                                     {"equipped", nlohmann::ordered_json::object()}};
    // Both empty containers are already in place, so a reader finds the two keys even before there
    // is a save.
    if (!save || !meta) return armory.dump();
    using Enums::eUpgradeType;
    for (eUpgradeType type :
         {eUpgradeType::WEAPON, eUpgradeType::SECONDARY_WEAPON, eUpgradeType::CREW_MEMBER, eUpgradeType::DRONE}) {
        const std::string kind(engine::EnumName(type));
        // Written before the list is checked, so a kind without a list still reports what is
        // equipped.
        armory["equipped"][kind] = save->GetEquippedUpgradeId(type);
        const std::vector<cMeta::cUpgrade>* list = meta->GetUpgradesList(type);
        if (!list) continue;
        for (const cMeta::cUpgrade& item : *list) {
            bool ready = false;
            // The label carries the kind as well as the id, since the lookups here need both: kind
            // WEAPON with id 3 gives "WEAPON 3".
            armory["items"].push_back({{"item", kind + " " + std::to_string(item.m_ItemId)},
                                       {"level", save->GetUpgradeLevel(type, item.m_ItemId)},
                                       {"max", meta->GetUpgradeMaxLevel(type)},
                                       {"cards", save->GetUpgradeCards(type, item.m_ItemId)},
                                       {"unlocked", meta->IsUnlocked(type, item.m_ItemId, ready)}});
        }
    }
    return armory.dump();
}

// What the league page and the race's ladder show of the player.
std::string EventsJson() {
    auto* saves = Core::SaveDataManager.Get();
    // Unlike the armory's answer, this one has neither of its keys when there is no save.
    if (!saves) return "{}";
    const SaveData::cSaveData& save = saves->SaveData();
    const engine::Preferences& prefs = engine::Preferences::Shared();
    const cLeagueScreen* page = Core::LeagueScreen.Get();
    // The place is 0 while no league screen exists. The flag and the name come from the
    // preferences, not the save, with the page's own defaults.
    nlohmann::ordered_json league = {
        {"index", save.m_LeagueIndex},
        {"level", save.m_LeagueLevel},
        {"xp", save.m_LeagueExpEarned},
        {"place", page ? page->GetPlayerPosition() : 0},
        {"flag", prefs.GetInt("_leaguePlayerFlag", cLeagueScreen::DEFAULT_FLAG_INDEX)},
        {"name", prefs.GetString("_playerName", cLeagueScreenElement::kDefaultPlayerName)}};
    const SaveData::HeadshotEventSaveData& week = save.headshotEventSaveData;
    const auto& history = save.headshotEventHistory;
    // Stays 0 unless the week is active and the event's data is there. Only the settled medals go
    // into the lookup, while the "medals" field below adds the cached ones: 40 settled and 5
    // cached show as 45 medals, with the level that 40 reaches.
    int level = 0;
    if (auto* events = Core::EventManager.Get(); events && events->HeadshotEventSo() && week.eventActive) {
        int inLevel = 0, target = 0;
        level = events->HeadshotEventSo()->GetLevelForMedals(week.player.medals, inLevel, target);
    }
    // The history must be tested for emptiness before back() is called on it; a last_place of 0
    // means that no week has finished yet.
    nlohmann::ordered_json event = {{"window", week.eventActive},
                                    {"racing", week.raceActive},
                                    {"joined", week.isPlayed},
                                    {"claimed", week.isClaimed},
                                    {"medals", week.player.medals + week.player.cachedMedals},
                                    {"level", level},
                                    {"bank", week.prizePool},
                                    {"bots", int(week.bots.size())},
                                    {"weeks_finished", int(history.size())},
                                    {"last_place", history.empty() ? 0 : history.back().place}};
    return nlohmann::ordered_json{{"league", league}, {"race", event}}.dump();
}
// Whether an active object carries a T that passes the test.
template <class T, class Test = bool (*)(const T&)>
bool AnyActive(Test test = [](const T&) { return true; }) {
    std::vector<T*> found;
    engine::World::Current().FindComponents(found);
    for (const T* component : found)
        if (test(*component)) return true;
    return false;
}
}  // namespace

// Runtime::Start calls this before the first scene is loaded. That works because the functions
// capture nothing and fetch the managers anew at each call, which also keeps them from holding a
// pointer to a level or player that has since gone.
void WireGameInspector() {
    Inspector& inspector = GameInspector();
    inspector.state = []() -> std::string {
        auto* game = Core::GameManager.Get();
        return game ? std::string(engine::EnumName(game->GetState())) : std::string();
    };
    inspector.mission = [] {
        auto* save = Core::SaveDataManager.Get();
        return save ? save->GetMissionIndex() : 0;
    };
    inspector.saveBytes = [] {
        std::string text;
        if (auto* save = Core::SaveDataManager.Get()) save->GetSaveDataAsText(text);
        return text;
    };
    inspector.balance = [](const std::string& currency) -> int64_t {
        auto* save = Core::SaveDataManager.Get();
        int64_t value = 0;
        std::string upper;
        // The cast matters: toupper is undefined for a negative char, which a byte above 127 can
        // be.
        for (char c : currency) upper += char(std::toupper(static_cast<unsigned char>(c)));
        // An unknown name answers 0, the same as an empty balance, so a misspelt currency cannot
        // be told from having none of it.
        if (!save || !EnumInfoOf(Enums::eCurrency{}).Parse(upper, &value)) return 0;
        return save->GetCurrency(Enums::eCurrency(value));
    };
    // Refuses a missing game or a negative index before touching anything. The jump to the new
    // mission is made first, so it is in place when the title screen's state is set.
    inspector.jumpToMission = [](int index) {
        auto* game = Core::GameManager.Get();
        if (!game || index < 0) return false;
        game->DebugToLevel(index);
        if (auto* level = Core::Level.Get()) level->Despawn();
        // Leave the level as the pause page's quit does: the HUD goes first,
        // or its start prompt stays over the map.
        if (auto* ui = Core::UIManager.Get()) ui->HidePage(cPage::ePage::GAMEPLAY_SCREEN);
        game->SetState(eState::TITLE_SCREEN);
        // A map already up shows the new chapter, as after the debug page's jump.
        cGameDebugger::RefreshMapAfterJump();
        return true;
    };
    // The name must match the enum's spelling, as it is not put into upper case the way a currency
    // is. A known sound answers 0 while there is no audio manager, which keeps -1 for bad names.
    inspector.timesHeard = [](const std::string& name) {
        int64_t value = 0;
        if (!EnumInfoOf(cAudioManager::Sound{}).Parse(name, &value)) return -1;
        const cAudioManager* audio = Core::AudioManager.Get();
        return audio ? audio->TimesPlayed(cAudioManager::Sound(value)) : 0;
    };
    // Only "fail" and "none" are compared; "ok" and any other text make the videos count as
    // watched.
    inspector.setVideos = [](const std::string& mode) {
        using quenlo::ads::VideoOutcome;
        quenlo::ads::SetVideoOutcome(mode == "fail"   ? VideoOutcome::Failed
                                     : mode == "none" ? VideoOutcome::Unavailable
                                                      : VideoOutcome::Watched);
    };
    inspector.inPlay = [] {
        std::vector<std::string> kinds;
        // A bullet object counts only while its collision is enabled; flares and pickups have no
        // further test to pass.
        if (AnyActive<cBullet>([](const cBullet& bullet) { return bullet.CollisionEnabled(); }))
            kinds.push_back("bullets");
        if (AnyActive<cFlare>()) kinds.push_back("flares");
        if (AnyActive<cPickup>()) kinds.push_back("pickups");
        return kinds;
    };
    // Enemies come first in the list, then bomber engines; structures are considered only if those
    // two gave nothing. An empty list is therefore possible and means there is nothing to shoot at
    // within these rules.
    inspector.targets = [] {
        // What a player sees to shoot at: every live enemy, aimed at its chest.
        std::vector<VisibleTarget> targets;
        std::vector<cEnemy*> enemies;
        engine::World::Current().FindComponents<cEnemy>(enemies);
        for (cEnemy* enemy : enemies) {
            // The bomber's body shrugs off every hit: a player shoots its outlined engines.
            if (!enemy->IsAlive() || enemy->m_EnemyType == Enums::eEnemyType::BOSS_PLANE) continue;
            // The aim is raised by 0.3 units: an enemy whose position has y 1.0 is aimed at 1.3.
            targets.push_back({enemy->GetObject().Id().Packed(), enemy->GetPosition() + engine::Vec3(0, 0.3f, 0)});
        }
        // Engines within reach only: nobody chases a bomber that has flown off.
        constexpr float kEngineReach = 200;
        const cPlayer* player = Core::Player.Get();
        // With no player, distances are measured from the world's origin.
        const engine::Vec3 eye = player ? player->GetTransform().Position() : engine::Vec3(0);
        std::vector<cEngine*> engines;
        engine::World::Current().FindComponents<cEngine>(engines);
        for (cEngine* weakPoint : engines) {
            if (weakPoint->IsDead() || !weakPoint->GetObject().ActiveInHierarchy()) continue;
            // An engine exactly 200 units away still counts; one at 200.5 is dropped.
            if (glm::length(weakPoint->GetTransform().Position() - eye) > kEngineReach) continue;
            targets.push_back({weakPoint->GetObject().Id().Packed(), weakPoint->GetTransform().Position()});
        }
        // The buildings the stage needs brought down, aimed at the middle of
        // what can still be hit: once no soldier or machine is left, as a
        // player clears the shooters first, and only those within reach (the
        // next stages' buildings are registered too).
        if (cWaveManager* waves = Core::WaveManager.Get(); waves && targets.empty()) {
            // A reference may no longer lead to a structure, so it is resolved and tested for null
            // before use. Friendly structures are passed over, or the bot would fire on its own
            // side.
            for (const engine::Ref<cStructure>& ref : waves->m_Structures) {
                const cStructure* structure = ref.Get();
                if (!structure || structure->IsDestroyed() || structure->m_FriendlyStructure) continue;
                if (!structure->GetObject().ActiveInHierarchy()) continue;
                if (glm::length(structure->GetTransform().Position() - eye) > kEngineReach) continue;
                const auto* collider = structure->GetObject().GetComponent<engine::Collider>();
                // The transform's position is only the fallback for a structure without a
                // collider; it need not be the middle of the building.
                engine::Vec3 aim = structure->GetTransform().Position();
                if (collider) aim = collider->WorldBounds().Center();
                targets.push_back({structure->GetObject().Id().Packed(), aim});
            }
        }
        return targets;
    };
    inspector.launcherRaised = [] {
        const cPlayer* player = Core::Player.Get();
        return player && player->SecondaryWeaponRaised();
    };
    inspector.playerHp = [] {
        const cPlayer* player = Core::Player.Get();
        const cHP* hp = player ? player->m_HP.Get() : nullptr;
        // The -1 covers a missing player and a missing HP component alike, and stays distinct from
        // a real 0.
        return hp ? hp->GetHP() : -1;
    };
    inspector.player = [] {
        nlohmann::json line = nlohmann::json::object();
        const cPlayer* player = Core::Player.Get();
        const cLevel* level = Core::Level.Get();
        if (!player || !level) return line.dump();
        line["stage"] = level->GetStageIndex();
        line["running"] = player->IsMoving();
        line["cut_short"] = player->RunCutShort();
        // Stays false when the stage, its player target or the main camera is missing, so false
        // alone does not prove that the camera is elsewhere.
        bool onStage = false;
        const cStage* stage = player->m_Stage.Get();
        const engine::Transform* target = stage ? stage->m_PlayerTarget.Get() : nullptr;
        const engine::Camera* camera = engine::Camera::Main();
        if (target && camera) {
            const engine::Vec3 offset = camera->GetTransform().Position() - target->Position();
            // Compares squares, which saves a root, and leaves height out because the camera
            // stands above the place. An offset of x 6 and z 8 gives 36 + 64 = 100, exactly on the
            // limit, and still counts.
            onStage = offset.x * offset.x + offset.z * offset.z <= 10.0f * 10.0f;
        }
        line["camera_on_stage"] = onStage;
        // Both stay -1 unless the AMMO_LIMIT test is active. The maximum is fetched along with the
        // count but not reported.
        int limit = -1, limitMax = -1;
        const cABManager* ab = Core::ABManager.Get();
        if (ab && ab->IsABActive(cABManager::eABs::AMMO_LIMIT)) player->GetAmmoLimit(limit, limitMax);
        line["ammo_limit"] = limit;
        return line.dump();
    };
    inspector.dismissAllies = [] {
        std::vector<cHelpersManager*> managers;
        engine::World::Current().FindComponents<cHelpersManager>(managers);
        for (cHelpersManager* manager : managers) manager->Deactivate(false);
    };
    inspector.armory = ArmoryJson;
    inspector.events = EventsJson;
    inspector.lastMission = [] { return Watch().lastLine; };
    inspector.missionsEnded = [] { return Watch().ended; };
    WireUiInspector();
}

// Runs after the world has advanced, so it sees the state in which the frame ended; a state
// entered and left within one frame goes unnoticed. Entering LOADING_LEVEL starts the clock, the
// first frame in another state stops it, and entering an ending state writes the mission's line.
void ObserveGameFrame() {
    auto* game = Core::GameManager.Get();
    if (!game) return;
    MissionWatch& watch = Watch();
    eState state = game->GetState();
    // Sampled before the return for an unchanged state, so that hit points are read during play
    // and not just at transitions. Readings of 100, 60 and 80 leave 60; a negative value means
    // none was taken yet.
    if (state != eState::LOADING_LEVEL && state != eState::TITLE_SCREEN)
        if (const cPlayer* player = Core::Player.Get())
            if (const cHP* hp = player->m_HP.Get())
                watch.lowestHp = watch.lowestHp < 0 ? hp->GetHP() : std::min(watch.lowestHp, hp->GetHP());
    // The last state starts out as LOADING, so without the seen flag a first frame in LOADING
    // would pass for a repeat.
    if (watch.seen && state == watch.last) return;
    watch.seen = true;
    if (state == eState::LOADING_LEVEL) {
        watch.loadStarted = std::chrono::steady_clock::now();
        // Cleared at loading and not at the ending, so the finished mission's line can still
        // report it and the next mission starts afresh.
        watch.lowestHp = -1;
    }
    // Here last still holds the previous state, which is why it is updated only at the end of the
    // function.
    if (watch.last == eState::LOADING_LEVEL)
        watch.loadMs =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - watch.loadStarted).count();
    bool ended = state == eState::LEVEL_COMPLETE || state == eState::LEVEL_FAILED;
    // Going from LEVEL_COMPLETE to LEVEL_FAILED adds no second line. A failed level that returns
    // to play and ends again is counted again.
    if (ended && watch.last != eState::LEVEL_COMPLETE) {
        // The line and the counter change together; without a level neither moves, so a higher
        // count means a new line.
        if (auto* level = Core::Level.Get()) {
            watch.lastLine = MissionLine(*level, state == eState::LEVEL_COMPLETE);
            watch.ended++;
        }
    }
    watch.last = state;
}

}  // namespace holdfire

/*
 * Holds the enemies that helpers can aim at and brings the equipped crew member and drone onto the
 * stage. Each target list runs beside a list of spawn ids, and both change together, so an index
 * means the same enemy in each. Activate signs up for the time manager's interval calls;
 * ProcessInterval then waits until the player stands still, does the setup once and signs off.
 * Deactivate destroys the spawned helpers, hides the crew and can empty the lists.
 */
#include "game/player/helpers/helpers_manager.h"

#include <algorithm>

#include "engine/base/random.h"
#include "engine/content/templates.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "game/core/core.h"
#include "game/core/time_manager.h"
#include "game/enemies/enemy.h"
#include "game/flow/level/level.h"
#include "game/flow/waves/wave_context.h"
#include "game/player/helpers/drone_helper.h"
#include "game/player/player.h"
#include "game/player/weapons/player_weapon_manager.h"

ENGINE_REGISTER_COMPONENT(cHelpersManager)

using Enums::eLevelType;

namespace {
constexpr size_t kListCapacity = 64;

Enums::eLevelType LevelType() {
    const cLevel* level = Core::Level.Get();
    return level ? level->GetLevelType() : eLevelType::NORMAL;
}

// Null when the list is empty or the chosen enemy has since been destroyed, so callers must test
// the result.
cEnemy* RandomEntry(const std::vector<engine::Ref<cEnemy>>& list) {
    if (list.empty()) return nullptr;
    return list[size_t(engine::random::Range(0, int(list.size())))].Get();
}

// Must add to both vectors, since removal finds an index in ids and uses it on the list. Nothing
// checks for duplicates, so an enemy added twice is picked more often.
void Append(std::vector<engine::Ref<cEnemy>>& list, std::vector<int>& ids, cEnemy& enemy) {
    list.emplace_back(&enemy);
    ids.push_back(enemy.ID());
}

// Removes the first entry with the enemy's spawn id; false when none.
bool RemoveFirst(std::vector<engine::Ref<cEnemy>>& list, std::vector<int>& ids, int id) {
    auto found = std::find(ids.begin(), ids.end(), id);
    if (found == ids.end()) return false;
    // With ids {4, 7, 9} and id 7 the offset is 1, so entry 1 leaves both vectors. The offset is
    // taken before ids.erase, which invalidates found.
    list.erase(list.begin() + (found - ids.begin()));
    ids.erase(found);
    return true;
}

// An unset reference is skipped, so a stage may lack some of the crew objects.
void SetActive(const engine::Ref<engine::Object>& ref, bool active) {
    if (engine::Object* object = ref.Get()) object->SetActive(active);
}
}  // namespace

void cHelpersManager::HelperParams::Describe(engine::Fields<HelperParams>& fields) {
    fields.Add("type", &HelperParams::type);
    fields.Add("levelTypes", &HelperParams::levelTypes);
    fields.Add("helperUnits", &HelperParams::helperUnits);
    fields.Add("spawnPoint", &HelperParams::spawnPoint);
    fields.Add("targetPoints", &HelperParams::targetPoints);
}

void cHelpersManager::Describe(engine::Fields<cHelpersManager>& fields) {
    fields.Add("helpers", &cHelpersManager::helpers);
    fields.Add("m_HelperRifle", &cHelpersManager::m_HelperRifle);
    fields.Add("m_HelperAntiAir", &cHelpersManager::m_HelperAntiAir);
    fields.Add("m_HelperExplosive", &cHelpersManager::m_HelperExplosive);
}

void cHelpersManager::OnCreate() {
    for (auto* list : {&m_GroundEnemies, &m_AirEnemies, &m_VehicleEnemies, &m_soldierEnemies, &m_droneEnemies})
        list->reserve(kListCapacity);
    SetActive(m_HelperRifle, false);
    SetActive(m_HelperAntiAir, false);
    SetActive(m_HelperExplosive, false);
}

// The time manager was handed a plain pointer to this component, so it has to come off the
// intervals before it goes.
void cHelpersManager::OnDestroy() { LeaveIntervals(); }

// An enemy goes into exactly one of ground or air, and also into each narrower list that fits, so
// a ground vehicle stands in at least two.
void cHelpersManager::RegisterEnemy(cEnemy& enemy) {
    if (enemy.IsGroundUnit())
        Append(m_GroundEnemies, m_GroundIds, enemy);
    else
        Append(m_AirEnemies, m_AirIds, enemy);
    if (enemy.IsSoldierUnit()) Append(m_soldierEnemies, m_SoldierIds, enemy);
    if (enemy.m_EnemyType == Enums::eEnemyType::SHOOTER_DRONE) Append(m_droneEnemies, m_DroneIds, enemy);
    if (enemy.IsVehicleUnit()) Append(m_VehicleEnemies, m_VehicleIds, enemy);
}

// The lists to search are picked by the enemy's present kind, so it must still answer as it did
// when registered, or entries stay behind.
void cHelpersManager::RemoveEnemy(cEnemy& enemy) {
    const int id = enemy.ID();
    if (enemy.IsGroundUnit())
        RemoveFirst(m_GroundEnemies, m_GroundIds, id);
    else
        RemoveFirst(m_AirEnemies, m_AirIds, id);
    if (enemy.IsVehicleUnit()) RemoveFirst(m_VehicleEnemies, m_VehicleIds, id);
    if (enemy.IsSoldierUnit() && RemoveFirst(m_soldierEnemies, m_SoldierIds, id)) return;
    if (enemy.m_EnemyType == Enums::eEnemyType::SHOOTER_DRONE && RemoveFirst(m_droneEnemies, m_DroneIds, id)) return;
    if (enemy.IsVehicleUnit()) RemoveFirst(m_VehicleEnemies, m_VehicleIds, id);
}

cEnemy* cHelpersManager::TryGetRandomGroundTarget() const { return RandomEntry(m_GroundEnemies); }
cEnemy* cHelpersManager::TryGetRandomAirTarget() const { return RandomEntry(m_AirEnemies); }
cEnemy* cHelpersManager::TryGetRandomVehicleTarget() const { return RandomEntry(m_VehicleEnemies); }
cEnemy* cHelpersManager::TryGetRandomSoldierTarget() const { return RandomEntry(m_soldierEnemies); }
cEnemy* cHelpersManager::TryGetRandomDroneTarget() const { return RandomEntry(m_droneEnemies); }

void cHelpersManager::Activate() {
    if (cTimeManager* time = Core::TimeManager.Get()) {
        time->RegisterForIntervals(this);
        m_Registered = true;
    }
}

void cHelpersManager::LeaveIntervals() {
    // A second call does nothing, which matters because on the level types without crew both
    // ConfigureCrew and ProcessInterval call this in one pass.
    if (!m_Registered) return;
    m_Registered = false;
    if (cTimeManager* time = Core::TimeManager.Get()) time->RemoveFromIntervals(this);
}

// With clearEnemyData false the enemy lists survive, and helpers set up later can aim at enemies
// already registered.
void cHelpersManager::Deactivate(bool clearEnemyData) {
    for (auto& [type, helper] : spawnedHelpers)
        if (engine::Object* object = helper.Get()) engine::Destroy(*object);
    spawnedHelpers.clear();
    SetActive(m_HelperRifle, false);
    SetActive(m_HelperAntiAir, false);
    SetActive(m_HelperExplosive, false);
    if (clearEnemyData) {
        for (auto* list : {&m_GroundEnemies, &m_AirEnemies, &m_VehicleEnemies, &m_soldierEnemies, &m_droneEnemies})
            list->clear();
        for (auto* ids : {&m_GroundIds, &m_AirIds, &m_VehicleIds, &m_SoldierIds, &m_DroneIds}) ids->clear();
    }
    LeaveIntervals();
}

void cHelpersManager::ProcessInterval() {
    // Tries again at the next interval while the player moves. With no player there is nothing to
    // wait for and setup goes ahead.
    if (const cPlayer* player = Core::Player.Get(); player && player->IsMoving()) return;
    ConfigureCrew();
    // Runs even where ConfigureCrew returned early; for drones the levelTypes of each entry
    // decide.
    if (wave_context::IsABActive(cABManager::eABs::DRONE)) SpawnDrones();
    LeaveIntervals();
}

void cHelpersManager::ConfigureCrew() {
    const eLevelType type = LevelType();
    // These level types leave the crew objects as they are, which is hidden after OnCreate or
    // Deactivate.
    if (type == eLevelType::HELICOPTER || type == eLevelType::AIR_FIGHT || type == eLevelType::BASE_ASSAULT) {
        LeaveIntervals();
        return;
    }
    const cPlayerWeaponManager* weapons = Core::PlayerWeaponManager.Get();
    const int equipped = weapons ? weapons->GetEquippedCrewMemberType() : -1;
    SetActive(m_HelperAntiAir, equipped == int(Enums::eCrewMembers::ANTI_AIR));
    SetActive(m_HelperExplosive, equipped == int(Enums::eCrewMembers::EXPLOSIVE));
    SetActive(m_HelperRifle, equipped == int(Enums::eCrewMembers::RIFLE));
}

void cHelpersManager::SpawnDrones() {
    const eLevelType type = LevelType();
    const cPlayerWeaponManager* weapons = Core::PlayerWeaponManager.Get();
    const int equipped = weapons ? weapons->GetEquippedDroneHelperType() : -1;
    for (const HelperParams& entry : helpers) {
        if (entry.type != Enums::eHelperType::DRONE || entry.helperUnits.empty()) continue;
        if (std::find(entry.levelTypes.begin(), entry.levelTypes.end(), type) == entry.levelTypes.end()) continue;
        for (const engine::TemplateRef& unit : entry.helperUnits) {
            // The type is read from the template's prototype, so a drone of another type is never
            // instantiated.
            const engine::Object* prototype = engine::TemplatePrototype(unit.Name());
            const cDroneHelper* drone = prototype ? prototype->GetComponent<cDroneHelper>() : nullptr;
            if (!drone || int(drone->DroneType) != equipped) continue;
            engine::Object* made = engine::Instantiate(unit, &GetTransform());
            if (!made) break;
            if (const engine::Transform* point = entry.spawnPoint.Get()) {
                made->GetTransform().SetPosition(point->Position());
                made->GetTransform().SetRotation(point->Rotation());
            }
            if (cDroneHelper* copy = made->GetComponent<cDroneHelper>())
                copy->SetupHelper(*this, entry.spawnPoint.Get(), entry.targetPoints);
            // The old drone goes before its map entry is overwritten, as that entry is how it is
            // reached. If two entries match, the later one's drone replaces the earlier one's.
            if (engine::Object* previous = SpawnedHelper(Enums::eHelperType::DRONE)) engine::Destroy(*previous);
            spawnedHelpers[Enums::eHelperType::DRONE] = made;
            break;
        }
    }
}

engine::Object* cHelpersManager::SpawnedHelper(Enums::eHelperType type) const {
    // Looking up with find adds no empty entry, as operator[] would, and so works in a const
    // method.
    auto found = spawnedHelpers.find(type);
    return found == spawnedHelpers.end() ? nullptr : found->second.Get();
}

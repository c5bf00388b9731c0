// The wave manager's registered structures: their share of the bar, the
// stage-end tests and the results statistics.
#include <algorithm>
#include <string>

#include "engine/scene/transform.h"
#include "game/core/core.h"
#include "game/enemies/bosses/boss_watch_tower.h"
#include "game/flow/stages/stage.h"
#include "game/flow/waves/wave_manager.h"
#include "game/player/player.h"
#include "game/player/structures/structure.h"

namespace {
// What the manager reads of a structure; a destroyed object reads as empty.
struct StructureView {
    // The zero defaults matter: a structure whose object is gone counts as dead in the stage-end
    // tests and adds nothing to either hit-point sum.
    int hp = 0;
    int maxHP = 0;
    float z = 0;
    std::string name;
};
StructureView View(const engine::Ref<cStructure>& ref) {
    const cStructure* structure = ref.Get();
    if (!structure) return {};
    return {structure->GetHP(), structure->GetMaxHP(), structure->GetTransform().Position().z,
            structure->GetObject().Name()};
}
void ReviveStructure(const engine::Ref<cStructure>& ref) {
    if (cStructure* structure = ref.Get()) structure->Revive();
}
void ReinitialiseStructure(const engine::Ref<cStructure>& ref) {
    if (cStructure* structure = ref.Get()) structure->ReinitialiseHP();
}

bool ContainsCannon(const std::string& name) { return name.find("Cannon") != std::string::npos; }
// The names are matched case-sensitively. "oil" is excluded so that an oil tank counts as a
// building and not as a vehicle: "oilTank" goes to IsBuilding, "Tank_01" stays here.
bool IsVehicle(const std::string& name) {
    return name.find("Tank") != std::string::npos && name.find("oil") == std::string::npos;
}
bool IsBuilding(const std::string& name) {
    return name.find("oil") != std::string::npos || name.find("WatchTower") != std::string::npos ||
           name.find("Barracks") != std::string::npos;
}
}  // namespace

// A structure is listed once however often it registers; a second entry would count its hit points
// and its destruction twice.
void cWaveManager::RegisterStructure(cStructure& structure) {
    if (std::find(m_Structures.begin(), m_Structures.end(), &structure) == m_Structures.end())
        m_Structures.emplace_back(&structure);
}

// An empty list gives true, so a stage without structures passes this test.
bool cWaveManager::AllStructuresDead() const {
    return std::all_of(m_Structures.begin(), m_Structures.end(), [](const auto& s) { return View(s).hp <= 0; });
}

// Only structures with a greater z than the player's count, so one left standing behind does not.
// Without a player the comparison is made against z = 0.
bool cWaveManager::AnyStructureAheadStanding() const {
    const cPlayer* player = Core::Player.Get();
    const float playerZ = player ? player->GetTransform().Position().z : 0.0f;
    return std::any_of(m_Structures.begin(), m_Structures.end(), [&](const auto& s) {
        const StructureView view = View(s);
        return view.hp > 0 && view.z > playerZ;
    });
}

// The share is weighted by hit points and is not an average of each structure's share: 50 of 100
// and 0 of 300 give 50 / 400 = 0.125.
float cWaveManager::StructuresLeft() const {
    float hp = 0, maxHP = 0;
    for (const auto& s : m_Structures) {
        const StructureView view = View(s);
        hp += float(view.hp);
        maxHP += float(view.maxHP);
    }
    // The maximum is zero with an empty list or when every object is gone; the test avoids
    // dividing by it.
    return maxHP == 0 ? 0.0f : hp / maxHP;
}

// The search keeps each fallen structure in the list once, so this can run again after later
// stages.
void cWaveManager::MarkFinishedStructures() {
    for (const auto& s : m_Structures)
        if (View(s).hp <= 0 &&
            std::find(m_FinishedStructures.begin(), m_FinishedStructures.end(), s) == m_FinishedStructures.end())
            m_FinishedStructures.push_back(s);
}

bool cWaveManager::IsFinishedStructure(const engine::Ref<cStructure>& structure) const {
    return std::find(m_FinishedStructures.begin(), m_FinishedStructures.end(), structure) != m_FinishedStructures.end();
}

void cWaveManager::ReviveStructures() {
    // Structures that fell in a stage already won stay down: standing again
    // behind the player, they would hold the current stage open.
    for (const auto& s : m_Structures)
        if (!IsFinishedStructure(s)) ReviveStructure(s);
    // The tower is held in its own reference and is revived without consulting the finished list.
    if (cBossWatchTower* tower = m_BossWatchTower.Get()) tower->Revive();
}

// Finished structures are skipped here for the same reason as in ReviveStructures: their hit
// points must not come back.
void cWaveManager::ReinitialiseStructures() {
    for (const auto& s : m_Structures)
        if (!IsFinishedStructure(s)) ReinitialiseStructure(s);
}

// StructuresLeft gives 0 for an empty list, which would read as full damage here, so that case is
// answered first. With 30 of 120 hit points left the result is 0.75.
float cWaveManager::GetHelicopterTotalDamagePercentage() const {
    return m_Structures.empty() ? 0.0f : 1 - StructuresLeft();
}

// A structure whose object is gone has 0 hit points but also an empty name, which none of the
// three name tests match, so it is left out of the count.
float cWaveManager::CountDestroyed(bool (*matches)(const std::string&)) const {
    int count = 0;
    for (const auto& s : m_Structures) {
        const StructureView view = View(s);
        if (view.hp == 0 && matches(view.name)) count++;
    }
    return float(count);
}

float cWaveManager::GetCannonsStructuresDestroyed() const { return CountDestroyed(ContainsCannon); }
float cWaveManager::GetVehicleStructuresDestroyed() const { return CountDestroyed(IsVehicle); }
float cWaveManager::GetBuildingStructuresDestroyed() const { return CountDestroyed(IsBuilding); }

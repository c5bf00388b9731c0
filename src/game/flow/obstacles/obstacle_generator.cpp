/*
 * Builds one floor's obstacle set under the generator and keeps track of whether it still stands.
 * The stage found among the parents decides what is built: a forced set from its data, or else a
 * random pick from its lists, which may be left empty on purpose. Each structure's destroyed event
 * then triggers a recount, and the result is cached so that the base can poll it cheaply every
 * frame.
 */
#include "game/flow/obstacles/obstacle_generator.h"

#include "engine/base/random.h"
#include "engine/content/fields.h"
#include "engine/content/templates.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "game/core/ab/ab_manager.h"
#include "game/core/core.h"
#include "game/flow/level/level.h"
#include "game/flow/level/level_data.h"
#include "game/flow/stages/stage.h"
#include "game/flow/stages/stage_data.h"
#include "game/player/structures/structure.h"

ENGINE_REGISTER_COMPONENT(cObstacleGenerator)

namespace {
constexpr float kSinkDepth = 10;  // a floor's set stands this far below the generator

// Picks between the plain and the destructible variants of the sets; without an AB manager the
// plain ones are used.
bool DestructibleSets() {
    const cABManager* ab = Core::ABManager.Get();
    return ab && ab->IsABActive(cABManager::eABs::SLOWMO_AND_DESTRUCTION);
}

// The draw must exceed this value for a set to be made, so a higher chance means more empty
// floors. 0.25 applies when there is no level or level data.
float EmptyChance() {
    const cLevel* level = Core::Level.Get();
    return level && level->m_LevelData ? level->m_LevelData->EmptyObstacleChance : 0.25f;
}
}  // namespace

void cObstacleGenerator::Describe(engine::Fields<cObstacleGenerator>& fields) {
    fields.Add("m_DestroyableWall", &cObstacleGenerator::m_DestroyableWall);
    fields.Add("m_FogFx", &cObstacleGenerator::m_FogFx);
}

void cObstacleGenerator::OnCreate() { m_Stage = GetObject().GetComponentInParent<cStage>(); }

// May leave the floor without a set: Obstacle() is then null, which the base treats as cleared.
void cObstacleGenerator::GenerateObstacle() {
    const cStage* stage = m_Stage.Get();
    m_StageData = stage ? stage->m_StageData : nullptr;
    m_Obstacle.Reset();
    m_Structures.clear();
    const bool destructible = DestructibleSets();
    engine::Object* made = nullptr;
    // A forced set skips the empty chance. If its template is unset the floor stays empty; there
    // is no fall back to the random lists.
    if (m_StageData && m_StageData->ForceObstacleSet) {
        const engine::TemplateRef& set =
            destructible ? m_StageData->ObstacleSet_DestructibleAB : m_StageData->ObstacleSet;
        if (set) made = engine::Instantiate(set, &GetTransform());
    } else if (stage) {
        // Unlike a stage's own set, a floor's is drawn from the unseeded source.
        const auto& sets = destructible ? stage->m_ObstacleSets_DestructibleAB : stage->m_ObstacleSets;
        if (!sets.empty() && engine::random::Value() > EmptyChance())
            made = engine::Instantiate(sets[size_t(engine::random::Range(0, int(sets.size())))], &GetTransform());
    }
    if (!made) return;
    m_Obstacle = made;
    // Lowers the set by kSinkDepth from where it was instantiated, so one made at height 40 ends
    // at 30.
    made->GetTransform().SetPosition(made->GetTransform().Position() - engine::Vec3{0, kSinkDepth, 0});
    std::vector<cStructure*> structures;
    made->GetComponentsInChildren(structures, true);
    engine::Ref<cObstacleGenerator> self = this;
    for (cStructure* structure : structures) {
        m_Structures.emplace_back(structure);
        // The structure may outlive this floor, so the callback checks the Ref before using it.
        structure->AddOnDestroyed([self] {
            if (cObstacleGenerator* floor = self.Get()) floor->StructureDestroyed();
        });
    }
    // A set without structures has nothing to bring down: it counts as cleared.
    m_IsObstacleDestroyed = CheckIfObstacleIsDestroyed();
}

// The wall is only switched off, not removed, and the fog is stopped. Either may be unset.
void cObstacleGenerator::DestroyExteriorWalls() {
    if (engine::Object* wall = m_DestroyableWall.Get()) wall->SetActive(false);
    if (engine::ParticleSystem* fog = m_FogFx.Get()) fog->Stop();
}

// A structure whose Ref is empty counts as down, just like one with no HP left, so a vanished
// structure cannot block the floor. An empty list gives true.
bool cObstacleGenerator::CheckIfObstacleIsDestroyed() const {
    for (const auto& ref : m_Structures)
        if (const cStructure* structure = ref.Get(); structure && structure->GetHP() > 0) return false;
    return true;
}

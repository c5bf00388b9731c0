#include "game/player/helpers/helpers_manager.h"

#include "engine/animation/animator.h"
#include "engine/canvas/text.h"
#include "engine/content/templates.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/mesh_renderer.h"
#include "game/enemies/enemy.h"
#include "game/player/combat/hp.h"
#include "game/player/combat/weapon.h"
#include "game/player/helpers/helpers_manager.h"
#include "game/player/pickups/parachute.h"

#include "game/enemies/enemy.h"

ENGINE_REGISTER_COMPONENT(cHelpersManager)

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

void cHelpersManager::RegisterEnemy(cEnemy&) {
    // SKELETON
}

void cHelpersManager::RemoveEnemy(cEnemy&) {
    // SKELETON
}

cEnemy* cHelpersManager::TryGetRandomGroundTarget() const { return nullptr; }   // SKELETON
cEnemy* cHelpersManager::TryGetRandomAirTarget() const { return nullptr; }      // SKELETON
cEnemy* cHelpersManager::TryGetRandomVehicleTarget() const { return nullptr; }  // SKELETON
cEnemy* cHelpersManager::TryGetRandomSoldierTarget() const { return nullptr; }  // SKELETON
cEnemy* cHelpersManager::TryGetRandomDroneTarget() const { return nullptr; }    // SKELETON

void cHelpersManager::Activate() {
    // SKELETON
}

void cHelpersManager::Deactivate(bool) {
    // SKELETON
}

void cHelpersManager::ProcessInterval() {
    // SKELETON
}

engine::Object* cHelpersManager::SpawnedHelper(Enums::eHelperType type) const {
    auto found = spawnedHelpers.find(type);
    return found == spawnedHelpers.end() ? nullptr : found->second.Get();
}

void cHelpersManager::OnCreate() {
    // SKELETON
}

void cHelpersManager::OnDestroy() {
    // SKELETON
}

void cHelpersManager::ConfigureCrew() {}
void cHelpersManager::SpawnDrones() {}
void cHelpersManager::LeaveIntervals() {}

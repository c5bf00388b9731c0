/*
 * Keeps a piece of cover's points in a cHP and shows each accepted hit as a short emission flash.
 * OnCreate ties the bar to its owner and fills it, Hit lowers it and starts the flash, and OnFrame
 * fades the flash out. Destroy then takes one of two ways, chosen by BreaksIntoDebris: switch the
 * whole object off, or swap its parts and push the pieces apart.
 */
#include "game/player/structures/obstacle.h"

#include <algorithm>

#include "engine/base/random.h"
#include "engine/content/templates.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/platform/haptics.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"
#include "game/core/core.h"
#include "game/core/effects/decal.h"
#include "game/flow/level/level.h"
#include "game/flow/stages/stage.h"
#include "game/flow/stages/stage_data.h"
#include "game/flow/waves/wave_context.h"
#include "game/flow/waves/wave_data.h"
#include "game/player/combat/hp.h"

ENGINE_REGISTER_COMPONENT(cObstacle)

using AB = cABManager::eABs;

namespace {
constexpr float kFlashFade = 2;     // strength per second
constexpr float kDebrisSpin = 360;  // angular impulse of each piece

// The watch-tower boss fights among cover that the player shoots away.
bool WatchTowerBossStage() {
    const cLevel* level = Core::Level.Get();
    // A missing level, stage, stage data or wave list answers no, as does any level that is not a
    // boss level. Only the first wave of the stage decides.
    if (!level || level->GetLevelType() != Enums::eLevelType::BOSS) return false;
    const cStage* stage = level->m_CurrentStage.Get();
    const cStageData* data = stage ? stage->m_StageData.get() : nullptr;
    if (!data || data->Waves.empty()) return false;
    const cWaveData* first = data->Waves.front().Get();
    return first && first->m_SpecialWaveType == Enums::eSpecialWaveType::WATCH_TOWER;
}
}  // namespace

void cObstacle::Describe(engine::Fields<cObstacle>& fields) {
    fields.Add("m_IsIndestructible", &cObstacle::m_IsIndestructible);
    fields.Add("m_TakeDamageFromBullets", &cObstacle::m_TakeDamageFromBullets);
    fields.Add("m_ForceTakeDamageFromBullets", &cObstacle::m_ForceTakeDamageFromBullets);
    fields.Add("m_StartHP", &cObstacle::m_StartHP);
    fields.Add("m_HP", &cObstacle::m_HP).Required();
    fields.Add("m_DisableOnDestroy", &cObstacle::m_DisableOnDestroy);
    fields.Add("m_DisableCollidersOnDestroy", &cObstacle::m_DisableCollidersOnDestroy);
    fields.Add("m_DisableRBsOnDestroy", &cObstacle::m_DisableRBsOnDestroy);
    fields.Add("m_EnableOnDestroy", &cObstacle::m_EnableOnDestroy);
    fields.Add("m_ExplodeRBsOnDestroy", &cObstacle::m_ExplodeRBsOnDestroy);
    fields.Add("m_ExplodeRBPower", &cObstacle::m_ExplodeRBPower);
    fields.Add("m_Decal", &cObstacle::m_Decal);
    fields.Add("m_Renderers", &cObstacle::m_Renderers);
}

void cObstacle::OnCreate() {
    if (cHP* hp = m_HP.Get()) {
        hp->m_Obstacle = this;
        hp->Spawn(m_StartHP);
    }
}

void cObstacle::Hit(int damage, bool hitAnyway, bool playerInflicted) {
    // Indestructible cover drops an ordinary hit whole: no haptics, no loss of points and no
    // flash.
    if (m_IsIndestructible && !hitAnyway) return;
    if (playerInflicted)
        engine::haptics::Play(wave_context::IsABActive(AB::SLOWMO_AND_DESTRUCTION)
                                  ? engine::haptics::Pattern::MediumImpact
                                  : engine::haptics::Pattern::LightImpact);
    if (cHP* hp = m_HP.Get()) hp->DecreaseHP(damage);
    // At two units per second this flash is gone after a quarter of a second. A further hit sets
    // it back to 0.5 and does not add to it.
    m_EmissionValue = 0.5f;
}

void cObstacle::OnFrame() {
    // The exact comparison works because the fade below ends on exactly 0. The frame that reaches
    // 0 still writes black to the renderers, and only later frames leave here. With frames of 0.02
    // s the step is 0.04, so 0.5 takes 13 frames.
    if (m_EmissionValue == 0) return;
    const float step = kFlashFade * engine::Time::Delta();
    m_EmissionValue = m_EmissionValue <= step ? 0.0f : m_EmissionValue - step;
    const float v = std::clamp(m_EmissionValue, 0.0f, 1.0f);
    m_EmissionColor = engine::Color(v, v, v, 1);
    for (const auto& ref : m_Renderers)
        if (engine::MeshRenderer* renderer = ref.Get())
            renderer->Overrides().SetColor("_EmissionColor", m_EmissionColor);
}

bool cObstacle::BreaksIntoDebris() const {
    return m_ForceTakeDamageFromBullets || wave_context::IsABActive(AB::SLOWMO_AND_DESTRUCTION) ||
           WatchTowerBossStage();
}

void cObstacle::Destroy() {
    // Set ahead of the early return, so IsDestroyed answers yes whichever way the cover goes.
    m_Destroyed = true;
    if (!BreaksIntoDebris()) {
        GetObject().SetActive(false);
        return;
    }
    for (const auto& ref : m_DisableOnDestroy)
        if (engine::Object* object = ref.Get()) object->SetActive(false);
    for (const auto& ref : m_DisableCollidersOnDestroy)
        if (engine::Collider* collider = ref.Get()) collider->SetEnabled(false);
    for (const auto& ref : m_DisableRBsOnDestroy)
        if (engine::Rigidbody* body = ref.Get()) engine::Destroy(*body);
    for (const auto& ref : m_EnableOnDestroy)
        if (engine::Object* object = ref.Get()) object->SetActive(true);
    // The pushes come after the enabling pass, so pieces that were inactive until now are already
    // active. The random direction has length one, so each impulse has exactly the strength
    // m_ExplodeRBPower, 5 by default, and only its direction varies.
    for (const auto& ref : m_ExplodeRBsOnDestroy)
        if (engine::Rigidbody* body = ref.Get()) {
            body->AddForce(engine::random::Cosmetic().OnUnitSphere() * m_ExplodeRBPower, engine::ForceMode::Impulse);
            body->AddTorque(engine::random::Cosmetic().OnUnitSphere() * kDebrisSpin, engine::ForceMode::Impulse);
        }
}

cDecal* cObstacle::GetDecal() const { return m_Decal.Get(); }

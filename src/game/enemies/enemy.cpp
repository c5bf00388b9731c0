/*
 * Carries the life cycle that enemies share: Spawn resets a pooled object and registers it,
 * OnFrame runs the corpse, fire and ice timers, and Death signs the enemy off. A killed enemy
 * stays as a corpse until OnFrame returns it to the pool, while one that despawns with points left
 * goes back at once. The look helpers work on one scale and one glow value, which StepHitPulse
 * fades frame by frame.
 */
#include "game/enemies/enemy.h"
#include "game/player/helpers/helpers_manager.h"
#include "game/player/player.h"

#include <algorithm>

#include "engine/content/templates.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"
#include "game/core/core.h"
#include "game/core/pooling/object_pool.h"
#include "game/core/pooling/pooling_manager.h"
#include "game/core/settings/settings.h"
#include "game/flow/level/level.h"
#include "game/flow/waves/wave_manager.h"
#include "game/player/combat/hp.h"
#include "game/ui/hud/gameplay_screen.h"

ENGINE_REGISTER_COMPONENT(cEnemy)

using Enums::eEnemyType;

namespace {
constexpr float kCorpseSeconds = 3;
constexpr float kPulseScale = 1.1f;
constexpr float kPulseGlow = 0.5f;
// A hit pulse shrinks from 1.1 to 1 in 0.05 seconds, and its glow fades from 0.5 to 0 in 0.25.
constexpr float kPulseFade = 2;          // per second, for both scale and glow
constexpr float kDeathGlowHold = 0.15f;  // seconds a corpse keeps its glow

float MoveToward(float value, float target, float step) {
    // Lands exactly on the target without overshooting. StepHitPulse compares with 1 and 0 exactly
    // and would otherwise never come to rest.
    if (std::abs(target - value) <= step) return target;
    return value + (target > value ? step : -step);
}
}  // namespace

void cEnemy::Describe(engine::Fields<cEnemy>& fields) {
    fields.Add("m_EnemyType", &cEnemy::m_EnemyType);
    fields.Add("m_HP", &cEnemy::m_HP);
    fields.Add("m_StartHP", &cEnemy::m_StartHP);
    fields.Add("m_HeadshotMarker", &cEnemy::m_HeadshotMarker);
    fields.Add("m_OnFireEffect", &cEnemy::m_OnFireEffect);
    fields.Add("m_IceBulletEffect", &cEnemy::m_IceBulletEffect);
    fields.Add("m_MeshHolder", &cEnemy::m_MeshHolder);
    fields.Add("m_Renderers", &cEnemy::m_Renderers);
    fields.Add("m_DeathMaterial", &cEnemy::m_DeathMaterial);
    fields.Add("m_SkinnedMesh", &cEnemy::m_SkinnedMesh);
    fields.Add("m_SpawnHeight", &cEnemy::m_SpawnHeight);
}

void cEnemy::OnCreate() {}

engine::Vec3 cEnemy::GetPosition() { return GetTransform().Position(); }

namespace {
// The allied helpers of the player's stage, which aim from its lists.
cHelpersManager* StageHelpers() {
    const cPlayer* player = Core::Player.Get();
    return player ? player->GetHelpersManager() : nullptr;
}
}  // namespace

// Both tests are needed: a corpse is still active but dead, and an enemy that was put away with
// points left is not dead but inactive.
bool cEnemy::IsAlive() { return !m_Dead && GetObject().ActiveInHierarchy(); }

bool cEnemy::WillDieAfterHit(int damage) const {
    cHP* hp = m_HP.Get();
    // Reaching exactly zero counts as death: 3 points and 3 damage give true.
    return hp && hp->GetHP() - damage <= 0;
}

// The position and target are not used here; overrides place the object themselves. State is reset
// before the object is activated and registered, so the helpers and the HUD receive an enemy that
// is already alive.
void cEnemy::Spawn(const engine::Vec3&, const engine::Vec3&) {
    // Each life gets a new number, so a reused object can be told apart from its earlier life.
    m_ID = m_IdCount++;
    if (cHP* hp = m_HP.Get()) hp->Spawn(m_StartHP);
    m_Despawned = m_Dead = false;
    m_DeadDuration = m_OnFireTimer = m_IceTimer = 0;
    m_InPool = false;
    GetObject().SetActive(true);
    if (cHelpersManager* helpers = StageHelpers()) helpers->RegisterEnemy(*this);
    if (cGameplayScreen* hud = Core::GameplayScreen.Get()) hud->RegisterIndicator(this);
    // The timers were set to 0 above, and OnFrame hides an effect only when its timer runs down
    // from a positive value. An effect left on from the last life would therefore stay on.
    if (engine::Object* fire = m_OnFireEffect.Get()) fire->SetActive(false);
    if (engine::Object* ice = m_IceBulletEffect.Get()) ice->SetActive(false);
    cLevel* level = Core::Level.Get();
    m_Convoy = level && level->GetLevelType() == Enums::eLevelType::CONVOY;
}

void cEnemy::Hit(int, bool, bool) {}

void cEnemy::OnFrame() {
    float dt = engine::Time::Delta();
    if (m_Dead) {
        m_DeadDuration += dt;
        // m_InPool keeps a corpse from being pushed to the pool a second time if this still runs
        // after the return.
        if (m_DeadDuration > kCorpseSeconds && !m_InPool) ReturnToPool();
    }
    const cSettings* settings = Core::Settings.Get();
    if (m_OnFireTimer > 0) {
        // Clamped to exactly 0, so that the comparison below catches the frame on which the fire
        // goes out.
        m_OnFireTimer = std::max(m_OnFireTimer - dt, 0.0f);
        // m_FireDamage is a rate per second, scaled here to the length of the frame.
        if (cHP* hp = m_HP.Get(); hp && settings) hp->DecreaseHP(settings->m_FireDamage * dt);
        if (m_OnFireTimer == 0)
            if (engine::Object* fire = m_OnFireEffect.Get()) fire->SetActive(false);
    }
    if (m_IceTimer > 0) {
        m_IceTimer = std::max(m_IceTimer - dt, 0.0f);
        if (m_IceTimer == 0) SetFrozen(false);
    }
}

void cEnemy::Despawn() {
    // Set before Death, because overrides read it there to tell leaving from being killed.
    m_Despawned = true;
    Death();
}

// The hit points decide how this ends. At zero or below, or with no cHP at all, the enemy is dead,
// counts as a kill and stays as a corpse. With points left it goes to the pool and no kill is
// registered. The helpers and the wave manager are told in both cases.
void cEnemy::Death() {
    cHP* hp = m_HP.Get();
    m_Dead = !hp || hp->GetHP() <= 0;
    if (cHelpersManager* helpers = StageHelpers()) helpers->RemoveEnemy(*this);
    if (cWaveManager* waves = Core::WaveManager.Get()) waves->EnemyDied(*this);
    if (m_Dead) {
        if (cLevel* level = Core::Level.Get()) level->RegisterEnemyKill(m_EnemyType);
        return;
    }
    ReturnToPool();
}

void cEnemy::ReturnToPool() {
    MoveBackToPool();
    m_InPool = true;
    // Without a pool for this type, the object is just switched off.
    if (cObjectPool* pool = cPoolingManager::GetEnemyPool(m_EnemyType))
        pool->Push(GetObject());
    else
        GetObject().SetActive(false);
}

void cEnemy::SetOnFire() {
    // Sets the time afresh and does not add to it: with a duration of 3 seconds and 1 left, a new
    // fire burns for 3 and not 4.
    if (const cSettings* settings = Core::Settings.Get()) m_OnFireTimer = settings->m_FireDuration;
    if (engine::Object* fire = m_OnFireEffect.Get()) fire->SetActive(true);
}

// Freezing again restarts the full time. Thawing only hides the effect and leaves the timer alone,
// which OnFrame has already brought to 0 when it calls this.
void cEnemy::SetFrozen(bool freeze) {
    if (freeze)
        if (const cSettings* settings = Core::Settings.Get()) m_IceTimer = settings->m_IceDuration;
    if (engine::Object* ice = m_IceBulletEffect.Get()) ice->SetActive(freeze);
}

void cEnemy::SetOriginStructure(cStructure*) {}

bool cEnemy::IsSoldierUnit() const { return IsSoldierUnit(m_EnemyType); }
bool cEnemy::IsVehicleUnit() const { return IsVehicleUnit(m_EnemyType); }
bool cEnemy::IsBoss() const { return IsBoss(m_EnemyType); }
bool cEnemy::IsGroundUnit() const { return IsGroundUnit(m_EnemyType); }

bool cEnemy::IsSoldierUnit(eEnemyType type) {
    switch (type) {
        case eEnemyType::BASIC:
        case eEnemyType::BIG:
        case eEnemyType::FAST:
        case eEnemyType::ROCKET_LAUNCHER:
        case eEnemyType::PARATROOPER:
        case eEnemyType::SHOOTER:
        case eEnemyType::GUNNER:
            return true;
        default:
            return false;
    }
}

bool cEnemy::IsVehicleUnit(eEnemyType type) {
    return type == eEnemyType::TANK || type == eEnemyType::PLANE || type == eEnemyType::SHOOTER_DRONE ||
           type == eEnemyType::HUMMER;
}

bool cEnemy::IsBoss(eEnemyType type) {
    // Boss kinds are kept apart from vehicles: BOSS_TANK is true here and false in IsVehicleUnit,
    // and TANK the other way round.
    return type == eEnemyType::BOSS_TANK || type == eEnemyType::BOSS_HELICOPTER || type == eEnemyType::BOSS_PLANE;
}

// Lists the exceptions, so a kind added to the enum counts as a ground unit until it is named
// here.
bool cEnemy::IsGroundUnit(eEnemyType type) {
    switch (type) {
        case eEnemyType::HELICOPTER:
        case eEnemyType::PLANE:
        case eEnemyType::SHOOTER_DRONE:
        case eEnemyType::HUMMER:
        case eEnemyType::BOSS_HELICOPTER:
        case eEnemyType::BOSS_PLANE:
        case eEnemyType::COUNT:
            return false;
        default:
            return true;
    }
}

// Only sets the starting values; nothing shows until StepHitPulse runs, so a class that calls this
// must step the pulse each frame. A second hit restarts the pulse and does not make it larger.
void cEnemy::StartHitPulse() {
    m_MeshHolderScale.x = kPulseScale;
    m_EmissionValue = kPulseGlow;
}

// Twice the glow of a hit, so it takes 0.5 seconds to fade.
void cEnemy::StartDeathFlash() { m_EmissionValue = 1; }

void cEnemy::StepHitPulse(float dt, bool holdDeathGlow) {
    if (m_MeshHolderScale.x != 1) {
        // Only x is tracked and is then used for all three axes. With a frame of 0.02 seconds the
        // step is 0.04: 1.1, 1.06, 1.02, 1.
        m_MeshHolderScale.x = MoveToward(m_MeshHolderScale.x, 1, kPulseFade * dt);
        float x = m_MeshHolderScale.x;
        if (engine::Transform* holder = m_MeshHolder.Get()) holder->SetLocalScale({x, x, x});
    }
    if (m_EmissionValue != 0) {
        // When the caller asks for it, a corpse keeps its full glow for the first 0.15 seconds and
        // starts to fade after that.
        bool held = holdDeathGlow && m_Dead && m_DeadDuration < kDeathGlowHold;
        if (!held) m_EmissionValue = MoveToward(m_EmissionValue, 0, kPulseFade * dt);
        SetEmission(m_EmissionValue);
    }
}

void cEnemy::SetEmission(float value) {
    float v = std::clamp(value, 0.0f, 1.0f);
    m_EmissionColor = engine::Color(v, v, v, 1);
    // Written as an override on each renderer, so the material itself, which other objects may
    // share, stays as it is.
    for (const auto& ref : m_Renderers)
        if (engine::MeshRenderer* renderer = ref.Get())
            renderer->Overrides().SetColor("_EmissionColor", m_EmissionColor);
}

void cEnemy::SetBaseColor(const engine::Color& color) {
    for (const auto& ref : m_Renderers)
        if (engine::MeshRenderer* renderer = ref.Get()) renderer->Overrides().SetColor("_BaseColor", color);
}

void cEnemy::RestoreMaterials() {
    for (const auto& ref : m_Renderers) {
        engine::MeshRenderer* renderer = ref.Get();
        if (!renderer) continue;
        // The empty list takes off what PutOnDeathMaterial assigned, and clearing the overrides
        // removes any glow or base colour left from the last life.
        renderer->SetMaterials({});
        renderer->ClearOverrides();
    }
}

void cEnemy::PutOnDeathMaterial() {
    if (!m_DeathMaterial) return;
    for (const auto& ref : m_Renderers) {
        engine::MeshRenderer* renderer = ref.Get();
        if (!renderer) continue;
        // Every slot gets the same material, and a renderer that reports no slots still gets one.
        size_t slots = std::max<size_t>(renderer->MaterialCount(), 1);
        renderer->SetMaterials(std::vector<std::shared_ptr<engine::Material>>(slots, m_DeathMaterial.Shared()));
        // Earlier colour overrides would otherwise tint the death material.
        renderer->ClearOverrides();
    }
}

void cEnemy::ResetLooks() {
    ResetMeshHolder();
    RestoreMaterials();
}

void cEnemy::ResetMeshHolder() {
    m_MeshHolderScale = {1, 1, 1};
    // Resets the number but not the renderers, and StepHitPulse does nothing at 0.
    // RestoreMaterials has to go with this call, or a glow cut off by the pool would stay visible.
    m_EmissionValue = 0;
    engine::Transform* holder = m_MeshHolder.Get();
    if (!holder) return;
    holder->SetLocalScale({1, 1, 1});
    holder->SetLocalRotation(m_MeshHolderRotation);
    holder->GetObject().SetActive(true);
}

/*
 * Runs a building from its first points to its wreck. OnCreate links the bar and turret to their
 * owner and calls Awake, which sets the starting state and serves Revive too. During gameplay
 * OnFrame steps the flash, spawner, turret, fire and pointer, all fed by the same frame time; a
 * fallen structure keeps only the flash, the smoke and the pointer timer. Points go down through
 * Hit or the fire, and whether it has fallen is read from the cHP, not from a flag. Destroy swaps
 * the parts and passes on the news.
 */
#include "game/player/structures/structure.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/content/templates.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/platform/haptics.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"
#include "engine/scene/transform.h"
#include "game/common/curve_field.h"
#include "game/core/core.h"
#include "game/core/effects/decal.h"
#include "game/core/random/vector_extensions.h"
#include "game/core/settings/settings.h"
#include "game/enemies/enemy.h"
#include "game/flow/game/game_manager.h"
#include "game/flow/level/level.h"
#include "game/flow/stages/stage.h"
#include "game/flow/waves/wave_context.h"
#include "game/flow/waves/wave_manager.h"
#include "game/player/combat/explosion_trigger.h"
#include "game/player/combat/hp.h"
#include "game/player/combat/pooled_objects.h"
#include "game/player/combat/weapon.h"
#include "game/player/player.h"

ENGINE_REGISTER_COMPONENT(cStructure)

using Enums::eLevelType;
using AB = cABManager::eABs;
using Sound = cAudioManager::Sound;

namespace {
constexpr float kFlashFade = 2;           // strength per second
constexpr float kSmokeSettle = 0.2f;      // of the full effect per second, once fallen
constexpr float kTurretAimDistance = 25;  // along the turret's up axis
constexpr float kSightAhead = 20;         // z beyond the player before a turret sees it

// Without a level the type is NORMAL, so Revive does its full reset and a turret needs the player
// to be near enough along z.
eLevelType LevelType() {
    const cLevel* level = Core::Level.Get();
    return level ? level->GetLevelType() : eLevelType::NORMAL;
}

// Lands exactly on the target once it is within one step, and never overshoots. The flash and the
// smoke rely on this, as they stop on an exact comparison with 0 and 1. From 0.03 towards 0 with a
// step of 0.04 the result is 0, not -0.01.
float MoveTowards(float value, float target, float step) {
    if (std::abs(target - value) <= step) return target;
    return value + (target > value ? step : -step);
}

// Before any stage is current there is no hard path to ask about.
bool CurrentStageHard() {
    const cLevel* level = Core::Level.Get();
    const cStage* stage = level ? level->m_CurrentStage.Get() : nullptr;
    return stage && stage->HardStage();
}

void SetActive(const std::vector<engine::Ref<engine::Object>>& objects, bool active) {
    for (const auto& ref : objects)
        if (engine::Object* object = ref.Get()) object->SetActive(active);
}
}  // namespace

void cStructure::Describe(engine::Fields<cStructure>& fields) {
    fields.Add("m_HP", &cStructure::m_HP).Required();
    fields.Add("m_StartHP", &cStructure::m_StartHP);
    fields.Add("m_HarderDifficulty_StartHP", &cStructure::m_HarderDifficulty_StartHP);
    fields.Add("m_AlternateProgression_StartHP", &cStructure::m_AlternateProgression_StartHP);
    fields.Add("m_FriendlyStructure", &cStructure::m_FriendlyStructure);
    fields.Add("m_AutoRegister", &cStructure::m_AutoRegister);
    fields.Add("m_LevelFailOnDestroy", &cStructure::m_LevelFailOnDestroy);
    fields.Add("m_DisableOnDestroy", &cStructure::m_DisableOnDestroy);
    fields.Add("m_DisableCollidersOnDestroy", &cStructure::m_DisableCollidersOnDestroy);
    fields.Add("m_EnableOnDestroy", &cStructure::m_EnableOnDestroy);
    fields.Add("m_Renderers", &cStructure::m_Renderers);
    fields.Add("m_ExplodeOnDestroy", &cStructure::m_ExplodeOnDestroy);
    fields.Add("m_ExplodeFXOnly", &cStructure::m_ExplodeFXOnly);
    fields.Add("m_ExplosionSize", &cStructure::m_ExplosionSize);
    fields.Add("m_ExplosionDamage", &cStructure::m_ExplosionDamage);
    fields.Add("m_ExplosionFXSize", &cStructure::m_ExplosionFXSize);
    fields.Add("m_ExplosionPosition", &cStructure::m_ExplosionPosition);
    fields.Add("m_SpawnEnemies", &cStructure::m_SpawnEnemies);
    fields.Add("m_SpawnPoints", &cStructure::m_SpawnPoints);
    fields.Add("m_MaxActiveEnemies", &cStructure::m_MaxActiveEnemies);
    fields.Add("m_InitialSpawnCooldown", &cStructure::m_InitialSpawnCooldown);
    fields.Add("m_SpawnRate", &cStructure::m_SpawnRate);
    fields.Add("m_Weapon", &cStructure::m_Weapon);
    fields.Add("m_AttackRange", &cStructure::m_AttackRange);
    fields.Add("m_FireRate", &cStructure::m_FireRate);
    fields.Add("m_InitialTimer", &cStructure::m_InitialTimer);
    fields.Add("m_Damage", &cStructure::m_Damage);
    fields.Add("m_Decal", &cStructure::m_Decal);
    fields.Add("m_DamageFX", &cStructure::m_DamageFX);
    fields.Add("m_DamageFXEmissionRate", &cStructure::m_DamageFXEmissionRate);
    fields.Add("m_DamageFXSize", &cStructure::m_DamageFXSize);
    fields.Add("m_OnFireEffects", &cStructure::m_OnFireEffects);
    fields.Add("m_SplitPaths_UseHardPathHP", &cStructure::m_SplitPaths_UseHardPathHP);
    fields.Add("m_SplitPaths_HardPathHP", &cStructure::m_SplitPaths_HardPathHP);
    fields.Add("m_PointerHolder", &cStructure::m_PointerHolder);
}

void cStructure::OnCreate() {
    // The bar must know its owner: without one its points would be the player's.
    if (cHP* hp = m_HP.Get()) hp->m_Structure = this;
    // Likewise a turret without its owner would fire the player's bullets.
    if (cWeapon* weapon = m_Weapon.Get()) weapon->m_Structure = this;
    // The authored values must be read before Awake runs. RefreshFX writes scaled values into this
    // same particle system, so reading them later would take a scaled value for the base.
    if (engine::ParticleSystem* smoke = m_DamageFX.Get()) {
        m_DamageFXBaseRate = smoke->Rate();
        m_DamageFXBaseSize = smoke->StartSize();
    }
    Awake();
}

void cStructure::OnActivate() {
    if (!m_AutoRegister) return;
    if (cWaveManager* waves = Core::WaveManager.Get()) waves->RegisterStructure(*this);
}

void cStructure::Awake() {
    ChooseStartHP(true);
    if (cHP* hp = m_HP.Get()) hp->Spawn(m_StartHP);
    if (m_SpawnEnemies) {
        // One slot for each enemy allowed at a time. A negative maximum is raised to 0 first,
        // because converting it to size_t would ask for an enormous vector.
        m_ActiveEnemies.assign(size_t(std::max(m_MaxActiveEnemies, 0)), nullptr);
        m_SpawnTimer = Vector2Extension::RandomValue(m_InitialSpawnCooldown);
        m_ActiveEnemyCount = 0;
    }
    RefreshFX(1);
    m_OnFireTimer = 0;
    SetActive(m_OnFireEffects, false);
    if (engine::Object* marker = m_PointerHolder.Get()) marker->SetActive(false);
    // Counted down by StepPointer, which runs only in gameplay, so time spent in other states does
    // not use up these 25 seconds.
    m_DisplayPointerTimer = 25;
}

// The first case that applies wins: harder difficulty, then the hard path, then alternative
// progression. The -1 defaults mean no override, while an override of 0 would be taken. The result
// is written over m_StartHP itself, so a call in which no case applies keeps the value already
// there. With 100 authored and a harder value of 150, that test group starts at 150.
void cStructure::ChooseStartHP(bool withAlternativeProgression) {
    if (wave_context::IsABActive(AB::HARDER_DIFFICULTY) && m_HarderDifficulty_StartHP >= 0)
        m_StartHP = m_HarderDifficulty_StartHP;
    else if (m_SplitPaths_UseHardPathHP && wave_context::IsABActive(AB::SPLIT_PATHS) && CurrentStageHard())
        m_StartHP = m_SplitPaths_HardPathHP;
    else if (withAlternativeProgression && wave_context::IsABActive(AB::ALTERNATIVE_PROGRESSION) &&
             m_AlternateProgression_StartHP >= 0)
        m_StartHP = m_AlternateProgression_StartHP;
}

// Takes the share of points left, where 1 is an undamaged structure. The scaling starts from the
// stored base values each time, so repeated calls do not build on one another.
void cStructure::RefreshFX(float percent) {
    m_FXPercentage = percent;
    engine::ParticleSystem* smoke = m_DamageFX.Get();
    if (!smoke) return;
    // The authored rate and size are those of the heaviest smoke; the
    // curves scale them over the points left.
    smoke->SetStartSize(m_DamageFXBaseSize * m_DamageFXSize.Evaluate(percent));
    smoke->SetRate(m_DamageFXBaseRate * m_DamageFXEmissionRate.Evaluate(percent));
}

void cStructure::Hit(int damage, bool friendlyUnit) {
    // Equal flags mean that shooter and structure are on the same side, and the hit is ignored. A
    // player's shot (true) passes on an enemy bunker (false), and an enemy's shot (false) passes
    // on a friendly building (true).
    if (!wave_context::InGameplay() || friendlyUnit == m_FriendlyStructure) return;
    cHP* hp = m_HP.Get();
    // A structure already at zero takes no further hits, so it does not flash again or report to
    // the wave manager a second time.
    if (!hp || hp->GetHP() <= 0) return;
    if (friendlyUnit) engine::haptics::Play(engine::haptics::Pattern::HeavyImpact);
    hp->DecreaseHP(damage);
    // Told after the points have fallen, so the wave manager can already see a structure that this
    // hit brought down.
    if (cWaveManager* waves = Core::WaveManager.Get()) waves->StructureHit();
    m_EmissionValue = 0.5f;
    RefreshFX(hp->GetHPPercentage());
}

void cStructure::OnFrame() {
    if (!wave_context::InGameplay()) return;
    const float dt = engine::Time::Delta();
    // Stepped before the check for a fallen structure, so the flash of the last hit still fades
    // out on the wreck.
    StepFlash(dt);
    if (IsDestroyed()) {
        // Once fallen, the smoke moves back to its level at full points instead of staying at the
        // heaviest. From 0 at 0.2 per second this takes five seconds.
        if (m_FXPercentage != 1) RefreshFX(MoveTowards(m_FXPercentage, 1, kSmokeSettle * dt));
    } else {
        StepSpawner(dt);
        StepTurret(dt);
        StepFire(dt);
    }
    StepPointer(dt);
}

void cStructure::StepFlash(float dt) {
    if (m_EmissionValue == 0) return;
    m_EmissionValue = MoveTowards(m_EmissionValue, 0, kFlashFade * dt);
    const float v = std::clamp(m_EmissionValue, 0.0f, 1.0f);
    m_EmissionColor = engine::Color(v, v, v, 1);
    for (const auto& ref : m_Renderers)
        if (engine::MeshRenderer* renderer = ref.Get())
            renderer->Overrides().SetColor("_EmissionColor", m_EmissionColor);
}

void cStructure::StepSpawner(float dt) {
    // While every place is taken the timer stands still. The check for an empty list also protects
    // the size() - 1 further down, which would wrap round.
    if (!m_SpawnEnemies || m_ActiveEnemyCount >= m_MaxActiveEnemies || m_SpawnPoints.empty()) return;
    m_SpawnTimer -= dt;
    if (m_SpawnTimer > 0) return;
    // The rate is in spawns per second, so 0.5 gives a wait of two seconds and 1 gives one second.
    // The timer is set before the checks below, so a player who is moving at this moment makes the
    // structure skip this turn and wait a whole interval.
    m_SpawnTimer = 1 / Vector2Extension::RandomValue(m_SpawnRate);
    const cPlayer* player = Core::Player.Get();
    cWaveManager* waves = Core::WaveManager.Get();
    if ((player && player->IsMoving()) || !waves) return;
    cEnemy* enemy = waves->SpawnAdditionalEnemy(Enums::eEnemyType::ROCKET_LAUNCHER);
    if (!enemy) return;
    auto slot = std::find_if(m_ActiveEnemies.begin(), m_ActiveEnemies.end(), [](const auto& e) { return !e.Get(); });
    if (slot == m_ActiveEnemies.end()) return;
    // Slots beyond the last spawn point share that point. With three slots and two points, slot 2
    // uses point 1.
    const size_t index = std::min(size_t(slot - m_ActiveEnemies.begin()), m_SpawnPoints.size() - 1);
    engine::Transform* point = m_SpawnPoints[index].Get();
    if (!point) return;
    const engine::Vec3 at = point->Position();
    // The enemy gets two positions: one raised by its own spawn height, and the spawn point
    // itself.
    enemy->Spawn(at + engine::Vec3(0, enemy->GetSpawnHeight(), 0), at);
    enemy->GetTransform().SetRotation(point->Rotation());
    enemy->SetOriginStructure(this);
    *slot = enemy;
    // Raised only when the slot is filled. EnemyDied is the counterpart that empties the slot and
    // lowers the count.
    m_ActiveEnemyCount++;
}

// Air fights and base assaults need no test along z. Elsewhere the structure must be more than 20
// units ahead of the player on z: with the player at 100, one at 121 sees him and one at 120 does
// not. A structure he has passed therefore holds its fire.
bool cStructure::PlayerInSight() const {
    const eLevelType type = LevelType();
    if (type == eLevelType::AIR_FIGHT || type == eLevelType::BASE_ASSAULT) return true;
    const cPlayer* player = Core::Player.Get();
    return player && GetTransform().Position().z - player->GetTransform().Position().z > kSightAhead;
}

void cStructure::StepTurret(float dt) {
    cWeapon* weapon = m_Weapon.Get();
    if (!weapon) return;
    // The opening delay runs in gameplay whether or not the player is in range, and the attack
    // timer does not move until it is over.
    if (m_InitialTimer > 0) {
        m_InitialTimer -= dt;
        return;
    }
    const cPlayer* player = Core::Player.Get();
    if (!player) return;
    const float distance = glm::length(player->GetTransform().Position() - GetTransform().Position());
    // The attack timer counts only while the player can be shot at. It starts at 0, so the first
    // shot leaves on the first frame he is in range and sight; a wait cut short by his leaving
    // goes on when he returns.
    if (distance > m_AttackRange || !PlayerInSight()) return;
    m_AttackTimer -= dt;
    if (m_AttackTimer > 0) return;
    const engine::Transform& turret = weapon->GetTransform();
    // The shot goes where the turret points, to a spot 25 units along its up axis, and not at the
    // player's position.
    weapon->Fire(turret.Position() + turret.Rotation() * engine::math::kUp * kTurretAimDistance, m_Damage, 1);
    sfx::Play(Sound::TANK_FIRE);
    // Shots per second turned into a wait: the default rate of 0.2 gives five seconds.
    m_AttackTimer = 1 / Vector2Extension::RandomValue(m_FireRate);
}

void cStructure::StepFire(float dt) {
    if (m_OnFireTimer <= 0) return;
    // Clamped to exactly 0, so the comparison at the end switches the effects off in the frame the
    // fire runs out, and the guard above skips later frames.
    m_OnFireTimer = std::max(m_OnFireTimer - dt, 0.0f);
    const cSettings* settings = wave_context::Settings();
    cHP* hp = m_HP.Get();
    if (hp && settings) {
        // Damage per second scaled by the frame time. The fire goes straight to the bar, past Hit,
        // so it burns either side's structure and starts no flash or haptics.
        hp->DecreaseHP(settings->m_FireDamage * dt);
        // A structure that burns down must count as hit, or the stage that
        // waits for its last structure would never end.
        if (hp->GetHP() <= 0)
            if (cWaveManager* waves = Core::WaveManager.Get()) waves->StructureHit();
    }
    if (m_OnFireTimer == 0) SetActive(m_OnFireEffects, false);
}

void cStructure::StepPointer(float dt) {
    // The pointer is decided once, in the frame the timer runs out. After that the timer is no
    // longer positive and this returns.
    if (m_DisplayPointerTimer <= 0) return;
    m_DisplayPointerTimer -= dt;
    if (m_DisplayPointerTimer > 0) return;
    if (engine::Object* marker = m_PointerHolder.Get(); marker && !IsDestroyed())
        marker->SetActive(LevelType() == eLevelType::BASE_ASSAULT);
}

void cStructure::SetOnFire() {
    const cSettings* settings = wave_context::Settings();
    // Setting a burning structure alight again restarts the full duration and does not add to what
    // is left.
    m_OnFireTimer = settings ? settings->m_FireDuration : 5.0f;
    SetActive(m_OnFireEffects, true);
}

// The two object lists are opposites: the intact parts and their colliders are on exactly when the
// wreck is off.
void cStructure::ShowParts(bool intact) {
    SetActive(m_DisableOnDestroy, intact);
    for (const auto& ref : m_DisableCollidersOnDestroy)
        if (engine::Collider* collider = ref.Get()) collider->SetEnabled(intact);
    SetActive(m_EnableOnDestroy, !intact);
}

void cStructure::Destroy() {
    ShowParts(false);
    if (m_ExplodeOnDestroy) {
        const engine::Transform* at = m_ExplosionPosition.Get();
        const engine::Vec3 position = at ? at->Position() : GetTransform().Position();
        // An effects-only explosion leaves out the damaging trigger but still shows the blast and
        // plays its sound.
        if (!m_ExplodeFXOnly)
            if (engine::Object* blast = combat::PopObject(Enums::eObjectType::EXPLOSION_TRIGGER)) {
                blast->GetTransform().SetPosition(position);
                if (auto* trigger = blast->GetComponent<cExplosionTrigger>())
                    trigger->Spawn(m_ExplosionSize, m_ExplosionDamage, true);
            }
        combat::ShowEffect(Enums::eObjectType::STRUCTURE_EXPLOSION_01, position, m_ExplosionFXSize);
        // The impact sound of the decal stands in for the material: metal falls like a tank, wood
        // like a tower, and anything else, or no decal, like a drone.
        const cDecal* decal = m_Decal.Get();
        const Sound impact = decal ? decal->m_SFX : Sound::NOT_SET;
        sfx::Play(impact == Sound::IMPACT_METAL_FX  ? Sound::EXPLOSION_TANK
                  : impact == Sound::IMPACT_WOOD_FX ? Sound::TOWER_FALL
                                                    : Sound::EXPLOSION_DRONE);
    }
    if (m_LevelFailOnDestroy)
        if (cGameManager* game = Core::GameManager.Get()) game->SetState(cGameManager::eState::DEAD);
    // The fall of a friendly structure runs no listeners and is not counted by the level.
    if (!m_FriendlyStructure) {
        // A copy: a listener may take itself off.
        auto listeners = m_OnDestroyed;
        for (auto& [id, listener] : listeners) listener();
        if (cLevel* level = Core::Level.Get()) level->RegisterStructureDestroyed();
    }
    if (engine::Object* marker = m_PointerHolder.Get()) marker->SetActive(false);
}

// What a revive restores depends on the level type. Helicopter and base assault levels keep the
// structure as it is, boss levels restart only the spawner and leave the points alone, and the
// rest go through Awake again.
void cStructure::Revive() {
    switch (LevelType()) {
        case eLevelType::HELICOPTER:
        case eLevelType::BASE_ASSAULT:
            return;
        case eLevelType::BOSS:
            if (m_SpawnEnemies) {
                // Only the references are dropped here; the enemies are not touched. If one of
                // them is reported dead later, EnemyDied finds no slot for it and the new count
                // stays right.
                std::fill(m_ActiveEnemies.begin(), m_ActiveEnemies.end(), nullptr);
                m_ActiveEnemyCount = 0;
                m_SpawnTimer = Vector2Extension::RandomValue(m_InitialSpawnCooldown);
            }
            return;
        default:
            Awake();
            SetActive(m_DisableOnDestroy, true);
            for (const auto& ref : m_DisableCollidersOnDestroy)
                if (engine::Collider* collider = ref.Get()) collider->SetEnabled(true);
            engine::log::Error("Revive TODO: Make sure destroyed pieces get rebuilt");
            SetActive(m_EnableOnDestroy, false);
    }
}

void cStructure::ReinitialiseHP() {
    ChooseStartHP(false);
    if (cHP* hp = m_HP.Get()) hp->Spawn(m_StartHP);
}

void cStructure::EnemyDied(cEnemy& enemy) {
    auto slot =
        std::find_if(m_ActiveEnemies.begin(), m_ActiveEnemies.end(), [&](const auto& e) { return e.Get() == &enemy; });
    if (slot == m_ActiveEnemies.end()) return;
    // Read before the count drops. The spawn timer stands still while the structure is full, so a
    // freed place starts a fresh wait; if there was room already, the running wait goes on. With a
    // maximum of 1, each death starts a new wait.
    const bool wasFull = m_ActiveEnemyCount == m_MaxActiveEnemies;
    *slot = nullptr;
    m_ActiveEnemyCount--;
    if (wasFull) m_SpawnTimer = 1 / Vector2Extension::RandomValue(m_SpawnRate);
}

cDecal* cStructure::GetDecal() const { return m_Decal.Get(); }

// Ids count up from 1 and are not handed out again after a removal, so an old id cannot remove a
// newer listener.
int cStructure::AddOnDestroyed(std::function<void()> listener) {
    m_OnDestroyed.emplace_back(m_NextListenerId, std::move(listener));
    return m_NextListenerId++;
}

void cStructure::RemoveOnDestroyed(int id) {
    std::erase_if(m_OnDestroyed, [id](const auto& entry) { return entry.first == id; });
}

// A structure without a bar has 0 points and so counts as destroyed.
bool cStructure::IsDestroyed() const { return GetHP() <= 0; }
int cStructure::GetHP() const { return m_HP ? m_HP->GetHP() : 0; }
int cStructure::GetMaxHP() const { return m_HP ? m_HP->GetMaxHP() : 0; }

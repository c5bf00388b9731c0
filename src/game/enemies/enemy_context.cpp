/*
 * Looks up the running game through the Core services and turns it into plain answers for enemies,
 * then acts on it for them: blasts, hit feedback, shock sparks, falling bodies, the boss bar. No
 * state is kept here; the services are fetched again on each call, so an answer holds only for the
 * moment it is given. Test questions go through TestActive and stage questions through
 * CurrentStage, which turn a missing service into false or null for the functions built on them.
 */
#include "game/enemies/enemy_context.h"

#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/rigidbody.h"
#include "engine/platform/haptics.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/scene/object.h"
#include "game/core/core.h"
#include "game/core/random/vector_extensions.h"
#include "game/core/save/save_data_manager.h"
#include "game/core/settings/settings.h"
#include "game/flow/game/game_manager.h"
#include "game/flow/level/level.h"
#include "game/flow/stages/stage.h"
#include "game/flow/waves/wave_manager.h"
#include "game/player/combat/explosion_trigger.h"
#include "game/player/combat/pooled_objects.h"
#include "game/player/player.h"
#include "game/player/weapons/player_weapon.h"
#include "game/ui/hud/gameplay_screen.h"

namespace enemies {
namespace {
// Null covers both a missing level and a level with no current stage, so callers need a single
// test.
cStage* CurrentStage() {
    cLevel* level = Core::Level.Get();
    return level ? level->m_CurrentStage.Get() : nullptr;
}
}  // namespace

bool TestActive(cABManager::eABs test) {
    cABManager* ab = Core::ABManager.Get();
    return ab && ab->IsABActive(test);
}

bool SlowmoAndDestruction() { return TestActive(cABManager::eABs::SLOWMO_AND_DESTRUCTION); }

bool HarderDifficulty() { return TestActive(cABManager::eABs::HARDER_DIFFICULTY); }

bool AlternativeProgression() { return TestActive(cABManager::eABs::ALTERNATIVE_PROGRESSION); }

bool InGameplay() {
    cGameManager* game = Core::GameManager.Get();
    return game && game->GetState() == cGameManager::eState::GAMEPLAY;
}

Enums::eLevelType LevelType() {
    cLevel* level = Core::Level.Get();
    return level ? level->GetLevelType() : Enums::eLevelType::NORMAL;
}

// Without a level LevelType answers NORMAL, which makes this false.
bool HoverLevel() {
    Enums::eLevelType type = LevelType();
    return type == Enums::eLevelType::AIR_FIGHT || type == Enums::eLevelType::BASE_ASSAULT;
}

float DifficultyLevel() {
    auto* saves = Core::SaveDataManager.Get();
    return saves ? float(saves->SaveData().GetDifficultyLevel()) : 0;
}

// A stage standing at x 0 and no stage at all give the same answer; a caller that must tell them
// apart cannot do it from here.
float StageX() {
    cStage* stage = CurrentStage();
    return stage ? stage->GetTransform().Position().x : 0;
}

bool HardStage() {
    cStage* stage = CurrentStage();
    return stage && stage->HardStage();
}

bool OnHardPathStage() { return TestActive(cABManager::eABs::SPLIT_PATHS) && HardStage(); }

cPlayer* Player() { return Core::Player.Get(); }

engine::Transform* PlayerTransform() {
    cPlayer* player = Player();
    return player ? &player->GetTransform() : nullptr;
}

// The origin stands in for a missing player, so code that would aim or steer by it should check
// Player() first.
engine::Vec3 PlayerPosition() {
    engine::Transform* player = PlayerTransform();
    return player ? player->Position() : engine::Vec3(0);
}

cPlayerWeapon* StageWeapon() {
    cStage* stage = CurrentStage();
    return stage ? stage->m_PlayerWeapon.Get() : nullptr;
}

// Scaling the step instead of the timer means a freeze affects just the frames it covers. With the
// fallback of 0.5, a frozen step of 0.02 counts as 0.01 and a 1 s timer takes 2 s.
float TimerStep(float dt, bool frozen) {
    if (!frozen) return dt;
    const cSettings* settings = Core::Settings.Get();
    return dt * (settings ? settings->m_IceSlowdown : 0.5f);
}

engine::Vec3 NormalisedOrZero(const engine::Vec3& v) {
    float length = glm::length(v);
    // Guards the division: (3, 0, 4) has length 5 and gives (0.6, 0, 0.8), while a length of
    // 0.00001 or less gives zero. The result is therefore not sure to have length 1.
    return length <= 1e-5f ? engine::Vec3(0) : v / length;
}

void Face(engine::Transform& transform, engine::Quat& rotation, const engine::Vec3& facing, float degreesPerSecond,
          float dt) {
    // The turn starts from the caller's `rotation`, not from the transform, so the caller must
    // keep that quaternion between frames; a rotation set on the transform elsewhere is
    // overwritten. At 180 degrees per second and a dt of 0.02 the turn is at most 3.6 degrees.
    rotation = engine::math::RotateTowards(rotation, engine::math::LookRotation(facing), degreesPerSecond * dt);
    transform.SetRotation(rotation);
}

engine::Vec3 AimedOff(const engine::Vec3& aim, const engine::Vec2& xRange, const engine::Vec2& yRange) {
    float side = float(Core::RandomSign());
    // The sign applies to x alone and z is left as it was. With side -1 and draws of 3 and 0.5, an
    // aim of (10, 1, 40) becomes (7, 1.5, 40).
    return aim + engine::Vec3(side * Vector2Extension::RandomValue(xRange), Vector2Extension::RandomValue(yRange), 0);
}

// The sideways range starts at 2.5 and not at 0, which keeps a gap around the aim on both sides.
engine::Vec3 SoldierMiss(const engine::Vec3& aim) { return AimedOff(aim, {2.5f, 4}, {-1, 2}); }

cExplosionTrigger* SpawnBlast(const engine::Vec3& position, float size, int damage) {
    engine::Object* blast = combat::PopObject(Enums::eObjectType::EXPLOSION_TRIGGER);
    auto* trigger = blast ? blast->GetComponent<cExplosionTrigger>() : nullptr;
    if (!trigger) return nullptr;
    // Placed before Spawn, so the blast is armed where it belongs and not where the pooled object
    // last stood.
    blast->GetTransform().SetPosition(position);
    trigger->Spawn(size, damage, false);
    return trigger;
}

void PlayerHitFeedback(bool playerInflicted) {
    if (!playerInflicted) return;
    if (cGameplayScreen* hud = Core::GameplayScreen.Get()) hud->TargetHit();
    using engine::haptics::Pattern;
    engine::haptics::Play(SlowmoAndDestruction() ? Pattern::HeavyImpact : Pattern::MediumImpact);
}

void MaybeShowScrap(const engine::Vec3& position, bool drawChance) {
    const cSettings* settings = Core::Settings.Get();
    if (!settings || !settings->IsDioramaUnlocked()) return;
    // With drawChance false the test stops before the draw and the icon is shown. Otherwise a
    // chance of 0.25 shows it for a draw of 0.1 but not for 0.6.
    if (!drawChance || engine::random::Value() < settings->GetDioramaData().m_ScrapIconChance)
        combat::ShowEffect(Enums::eObjectType::SCRAP_FX, position);
}

void MaybeShowPlus1() {
    if (!SlowmoAndDestruction()) return;
    if (cPlayerWeapon* weapon = StageWeapon()) weapon->ShowPlus1();
}

void ShowMachineShock(engine::MeshRenderer* mainRenderer, const engine::Transform& at) {
    // ShowShockOn takes a reference, so a null renderer has to be stopped here.
    if (!mainRenderer) {
        engine::log::Error("MAIN RENDERER NOT ASSIGNED! ({})", at.GetObject().Name());
        return;
    }
    ShowShockOn(*mainRenderer, at.Position());
}

void ShowShockOn(engine::MeshRenderer& renderer, const engine::Vec3& at) {
    // The effect is started first; the returns below only skip fitting it to the mesh.
    engine::Object* effect = combat::ShowEffect(Enums::eObjectType::ELECTRIC_SHOCK_FX, at);
    auto* sparks = effect ? effect->GetComponent<engine::ParticleSystem>() : nullptr;
    const engine::ModelAsset* model = renderer.Model().Get();
    if (!sparks || !model) return;
    bool skinned = dynamic_cast<engine::SkinnedMeshRenderer*>(&renderer) != nullptr;
    std::string node = renderer.MeshName();
    // A renderer with its own mesh name skips this search, and the first named match ends it.
    for (size_t i = 0; node.empty() && i < model->nodes.size(); ++i) {
        const engine::ModelNode& candidate = model->nodes[i];
        // A skinned renderer needs a node with a skin, a plain one a node without: the two kinds
        // must not be mixed, since the shape chosen below follows the same flag.
        if (candidate.mesh >= 0 && (candidate.skin >= 0) == skinned) node = candidate.name;
    }
    if (node.empty()) return;  // the effect keeps its own shape
    sparks->SetShapeTarget(&renderer.GetTransform());
    sparks->SetShapeModel(skinned ? engine::eParticleShape::SKINNED_MESH : engine::eParticleShape::MESH,
                          renderer.Model(), node);
}

void Tumble(engine::Rigidbody* body, float push, float spin) {
    if (!body) return;
    // The body is made dynamic before the impulse, because a kinematic body does not respond to
    // forces.
    body->SetKinematic(false);
    body->SetUseGravity(true);
    body->AddForce(engine::random::OnUnitSphere() * push, engine::ForceMode::Impulse);
    // Freed before the torque, which could not turn a body whose rotation is frozen. This happens
    // even when spin is 0.
    body->SetFreezeRotation(false);
    if (spin > 0) body->AddTorque(engine::random::OnUnitSphere() * spin, engine::ForceMode::Impulse);
}

void RefreshBossBar() {
    if (cWaveManager* waves = Core::WaveManager.Get()) waves->RefreshProgressBar();
}

// The fraction is handed on as given, with no clamping here.
void SetBossBar(float fraction) {
    if (cGameplayScreen* hud = Core::GameplayScreen.Get()) hud->SetProgressBar(fraction);
}

}  // namespace enemies

/*
 * Drifts the car from side to side and replaces it with a blast once the game state is DEAD. Each
 * OnStep reads that state, runs down the start delay and then the turn timer, and eases world x
 * toward nextPosition, but only in GAMEPLAY and after CanMove. Explode hides the car and leaves
 * the pooled blast to a routine. Respawn shows the car again and clears playedDeathAnimation,
 * without which a second death would bring no blast.
 */
#include "game/player/carriers/player_vehicle.h"

#include <algorithm>

#include "engine/audio/audio_source.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/content/templates.h"
#include "engine/scene/object.h"
#include "engine/scene/routine.h"
#include "engine/scene/time.h"
#include "game/core/core.h"
#include "game/core/pooling/object_data_manager.h"
#include "game/flow/game/game_manager.h"
#include "game/player/combat/pooled_objects.h"

ENGINE_REGISTER_COMPONENT(cPlayerVehicle)

namespace {
constexpr float kTurnInterval = 5;     // s between new drift targets
constexpr float kDriftTime = 3;        // the share of the gap closed per second is 1/3
constexpr float kExplosionScale = 10;  // the blast is drawn ten times its size
constexpr float kExplosionTime = 5;    // s of real time before the blast is pooled

// The reference goes null if the blast is destroyed during the wait, and the routine then ends
// without pushing. The scale goes back to 1 so that the next user of the pooled object does not
// inherit the factor of 10.
engine::Routine PoolBlastLater(engine::Ref<engine::Object> held) {
    co_await engine::WaitUnscaled(kExplosionTime);
    engine::Object* blast = held.Get();
    if (!blast) co_return;
    combat::PushObject(*blast, Enums::eObjectType::TANK_EXPLOSION);
    blast->GetTransform().SetLocalScale(engine::Vec3(1));
}
}  // namespace

void cPlayerVehicle::Describe(engine::Fields<cPlayerVehicle>& fields) {
    fields.Add("m_PlayerAnchor", &cPlayerVehicle::m_PlayerAnchor).Required();
    fields.Add("m_CameraTargetAnchor", &cPlayerVehicle::m_CameraTargetAnchor).Required();
    fields.Add("explosionPoint", &cPlayerVehicle::explosionPoint);
    fields.Add("startDelay", &cPlayerVehicle::startDelay);
    fields.Add("timeTillTurn", &cPlayerVehicle::timeTillTurn);
}

void cPlayerVehicle::OnCreate() { source = GetComponent<engine::AudioSource>(); }

void cPlayerVehicle::CanMove() {
    canMove = true;
    StartEngineSound();
}

void cPlayerVehicle::Respawn() {
    StartEngineSound();
    GetObject().SetActive(true);
    playedDeathAnimation = false;
}

void cPlayerVehicle::StartEngineSound() {
    if (engine::AudioSource* engineSound = source.Get()) engineSound->Play();
}

void cPlayerVehicle::OnStep() {
    const cGameManager* game = Core::GameManager.Get();
    // Without a game manager the state counts as LOADING: the engine sound stops, and the car
    // neither drifts nor explodes.
    const cGameManager::eState state = game ? game->GetState() : cGameManager::eState::LOADING;
    const float dt = engine::Time::FixedStep();
    if (state != cGameManager::eState::GAMEPLAY)
        if (engine::AudioSource* engineSound = source.Get()) engineSound->Stop();
    // The delay runs down in every state, and its early return also holds back the death check at
    // the end.
    if (startDelay > 0) {
        startDelay -= dt;
        return;
    }
    timeTillTurn -= dt;
    // With the default values the first target is drawn about 6 s in, after 1 s of delay and 5 s
    // of timer. Until then the car drifts toward world x 0.
    if (timeTillTurn < 0) {
        nextPosition = float(engine::random::Range(-10, 10));
        timeTillTurn = kTurnInterval;
    }
    if (state == cGameManager::eState::GAMEPLAY && canMove) {
        engine::Transform& transform = GetTransform();
        engine::Vec3 position = transform.Position();
        // A step of 0.02 s closes 0.02 / 3, about 0.7 percent, of the remaining gap, so the car
        // slows as it nears the target. The clamp keeps a very long step from overshooting.
        position.x += (nextPosition - position.x) * std::clamp(dt / kDriftTime, 0.0f, 1.0f);
        transform.SetPosition(position);
    }
    if (state == cGameManager::eState::DEAD && !playedDeathAnimation) Explode();
}

void cPlayerVehicle::Explode() {
    playedDeathAnimation = true;
    engine::Object* blast = combat::PopObject(Enums::eObjectType::TANK_EXPLOSION);
    if (blast) {
        blast->SetActive(true);
        const engine::Transform* at = explosionPoint.Get();
        blast->GetTransform().SetPosition(at ? at->Position() : GetTransform().Position());
        blast->GetTransform().SetLocalScale(engine::Vec3(kExplosionScale));
    }
    GetObject().SetActive(false);
    // The car is inactive now, so the pool keeps the wait, on real time: the
    // blast comes back 5 s later however play went on meanwhile, and a blast
    // destroyed in between is skipped.
    cObjectDataManager* pool = Core::ObjectDataManager.Get();
    if (blast && pool) pool->StartRoutine(PoolBlastLater(blast));
}

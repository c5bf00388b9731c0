/*
 * Runs a pickup through one life: Spawn resets its state and places it, OnFrame animates, moves
 * and ages it, Collect counts hits until the last one pays out, and Despawn returns the object to
 * its pool and tells the wave manager. m_Spawned and m_Collected gate these steps, so hits,
 * landings and timers that come too late do nothing. Without a canopy the body is kinematic; with
 * one, physics carries the fall and OnCollisionEnter ends it. On AIR_FIGHT and BASE_ASSAULT levels
 * the position comes from the player's instead.
 */
#include "game/player/pickups/pickup.h"

#include <algorithm>
#include <random>
#include <string>

#include "engine/base/format.h"
#include "engine/base/random.h"
#include "engine/canvas/text.h"
#include "engine/content/templates.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/platform/haptics.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"
#include "engine/scene/transform.h"
#include "game/common/curve_field.h"
#include "game/core/core.h"
#include "game/core/random/vector_extensions.h"
#include "game/core/settings/settings.h"
#include "game/flow/level/level.h"
#include "game/flow/stages/stage.h"
#include "game/flow/waves/wave_context.h"
#include "game/flow/waves/wave_manager.h"
#include "game/player/combat/grenade.h"
#include "game/player/combat/pooled_objects.h"
#include "game/player/pickups/parachute.h"
#include "game/player/pickups/pickup_label.h"
#include "game/player/player.h"
#include "game/ui/hud/gameplay_screen.h"

ENGINE_REGISTER_COMPONENT(cPickup)

using engine::Vec3;
using Enums::eObjectType;

namespace {
constexpr float kClampHalfWidth = 10;  // of the current stage's lane, outside convoys
constexpr float kHopSpeed = 3;         // units per second, upward at spawn
constexpr float kHopGravity = 5;       // units per second squared
constexpr float kPopScale = 1.5f;
constexpr float kPopRecovery = 2;         // scale units per second
constexpr float kShotOffFallPull = 20;    // extra fall speed per second without a canopy
constexpr float kCollectedStay = 2;       // seconds before a collected pickup leaves
constexpr float kCollectionFXHeight = 4;  // above the pickup
constexpr int kGroundLayer = 11;

// Falls back to NORMAL when no level is loaded, so OnFrame then treats the pickup as one on the
// ground.
Enums::eLevelType LevelType() {
    const cLevel* level = Core::Level.Get();
    return level ? level->GetLevelType() : Enums::eLevelType::NORMAL;
}

// A split path moves later stages sideways: the lane follows the stage.
float StageX() {
    // Without a level or a current stage the lane is centred on x = 0.
    const cLevel* level = Core::Level.Get();
    const cStage* stage = level ? level->m_CurrentStage.Get() : nullptr;
    return stage ? stage->GetTransform().Position().x : 0.0f;
}
// The shown figure draws from its own stream: a cosmetic number must not
// shift the game's random sequence (spawns, drops) that a seed repeats.
std::minstd_rand& ValueDraws() {
    // One generator serves all pickups and starts from a fixed seed, so the shown figures come in
    // the same order in each run of the program.
    static std::minstd_rand draws{5};
    return draws;
}
}  // namespace

void cPickup::Describe(engine::Fields<cPickup>& fields) {
    fields.Add("m_PickupType", &cPickup::m_PickupType);
    fields.Add("m_MeshHolder", &cPickup::m_MeshHolder).Required();
    fields.Add("m_SpinCurve", &cPickup::m_SpinCurve);
    fields.Add("m_ValueText", &cPickup::m_ValueText);
    fields.Add("m_Rigidbody", &cPickup::m_Rigidbody).Required();
    fields.Add("m_Collider", &cPickup::m_Collider).Required();
    fields.Add("m_Hits", &cPickup::m_Hits);
    fields.Add("m_CollectFX", &cPickup::m_CollectFX);
    fields.Add("m_Parachute", &cPickup::m_Parachute);
    fields.Add("m_ParachuteHeightOffset", &cPickup::m_ParachuteHeightOffset);
    fields.Add("m_AliveDuration", &cPickup::m_AliveDuration);
}

void cPickup::Spawn(const Vec3& position, bool convoy) {
    m_HitsTaken = 0;
    m_AliveTimer = 0;
    m_Collected = false;
    m_Position = position;
    // Taken before the parachute offset is added: this is the floor of the hop in OnFrame, not the
    // height the drop starts from.
    m_SpawnHeight = position.y;
    if (!convoy) {
        const float stageX = StageX();
        // Keeps the pickup within 10 units of the stage's centre: with the stage at x = 30, a
        // request for x = 45 ends at 40. Convoy pickups keep the x they were given.
        m_Position.x = std::clamp(m_Position.x, stageX - kClampHalfWidth, stageX + kClampHalfWidth);
    }
    engine::Rigidbody* body = m_Rigidbody.Get();
    if (cParachute* parachute = m_Parachute.Get()) {
        // A canopy drop starts above the requested point, 50 units by default, and needs a
        // non-kinematic body to fall. Without a canopy the body is made kinematic so that physics
        // leaves the pickup where it is put.
        m_Position.y += m_ParachuteHeightOffset;
        parachute->Spawn();
        if (body) body->SetKinematic(false);
    } else if (body) {
        body->SetKinematic(true);
    }
    engine::Transform& transform = GetTransform();
    transform.SetPosition(m_Position);
    // Convoy pickups are twice the size and also pass a value of 2 instead of 1 to the player when
    // collected.
    const float scale = convoy ? 2.0f : 1.0f;
    transform.SetLocalScale({scale, scale, scale});
    m_PickupValue = convoy ? 2 : 1;
    // The figure is only for show: the reward itself is the player's to
    // decide. Without a text of its own the pickup borrows a HUD label.
    const bool showValue = m_PickupType != eObjectType::PICKUP_HP;
    // The remainder is 0 to 3, so the figure is 10, 15, 20 or 25. It is drawn for hit-point packs
    // too, though they don't show it.
    const std::string value = fmt::format("+{}", 5 * (2 + int(ValueDraws()() % 4)));
    if (engine::Text* label = m_ValueText.Get()) {
        label->GetObject().SetActive(showValue);
        label->SetText(value);
    }
    // Collect switches the collider and the mesh off, so an object coming back from the pool needs
    // both switched on again.
    if (engine::Collider* collider = m_Collider.Get()) collider->SetEnabled(true);
    if (engine::Transform* mesh = m_MeshHolder.Get()) mesh->GetObject().SetActive(true);
    m_SpinTimer = 0;
    // Starting at 3 units per second against a pull of 5, the hop peaks after 0.6 seconds, about
    // 0.9 units up, and is back at its floor after 1.2 seconds.
    m_MeshHolderVelocity = kHopSpeed;
    m_MeshHolderScale = {1, 1, 1};
    GetObject().SetActive(true);
    m_Spawned = true;
    // Show places the label at once, so the pickup must already stand at its spawn point.
    // m_Spawned must be true by the label's next frame, or the label lets go of the pickup.
    if (!m_ValueText && showValue)
        if (cPickupLabel* borrowed = cPickupLabel::Take()) {
            borrowed->Show(*this, value);
            m_Label = borrowed;
        }
    if (m_PickupType == eObjectType::PICKUP_FIRE_BULLET)
        if (cGameplayScreen* hud = Core::GameplayScreen.Get()) hud->RegisterIndicator(this);
}

void cPickup::OnFrame() {
    // A collected pickup stops animating and ageing here; from then on the delayed call made in
    // Collect is what despawns it.
    if (!m_Spawned || m_Collected) return;
    const float dt = engine::Time::Delta();
    engine::Transform* mesh = m_MeshHolder.Get();
    if (m_MeshHolderScale.x != 1) {
        const float x = m_MeshHolderScale.x;
        const float step = kPopRecovery * dt;
        // Moves the scale towards 1 by at most one step and lands on exactly 1 when closer than
        // that, so the exact comparison above ends the pop. From 1.5 at 2 units per second this
        // takes a quarter of a second.
        const float next = std::abs(x - 1) <= step ? 1.0f : x + (x < 1 ? step : -step);
        m_MeshHolderScale = {next, next, next};
        if (mesh) mesh->SetLocalScale(m_MeshHolderScale);
    }
    m_SpinTimer += dt;
    m_Euler.y = m_SpinCurve.Evaluate(m_SpinTimer);
    if (mesh) mesh->SetLocalRotation(engine::math::Euler(m_Euler.x, m_Euler.y, m_Euler.z));
    m_MeshHolderVelocity -= kHopGravity * dt;
    const Enums::eLevelType type = LevelType();
    if (type == Enums::eLevelType::AIR_FIGHT || type == Enums::eLevelType::BASE_ASSAULT) {
        PlaceInAir();
    } else {
        // The velocity goes on falling after the hop, but the height stops at m_SpawnHeight.
        m_Position.y = std::max(m_SpawnHeight, m_Position.y + m_MeshHolderVelocity * dt);
        // The others fall by their bodies (under a canopy) or lie still.
        if (m_PickupType == eObjectType::PICKUP_FIRERATE) GetTransform().SetPosition(m_Position);
    }
    const cParachute* parachute = m_Parachute.Get();
    if (parachute && parachute->IsHit())
        if (engine::Rigidbody* body = m_Rigidbody.Get()) {
            // Adds to the body's own fall instead of replacing it: half a second after the canopy
            // is shot off, this has added 10 units per second downward.
            Vec3 velocity = body->Velocity();
            velocity.y -= kShotOffFallPull * dt;
            body->SetVelocity(velocity);
        }
    // Age counts from Spawn, so time spent floating down uses up part of m_AliveDuration.
    m_AliveTimer += dt;
    if (m_AliveTimer >= m_AliveDuration) Despawn();
}

// Keeps the pickup 30 units ahead of the player, 6 below and up to 6 to either side. A zero
// m_AirOffset means that none has been chosen yet. The offset is stored in world axes, so the
// pickup follows the player's movement but not a later turn.
void cPickup::PlaceInAir() {
    const cPlayer* player = Core::Player.Get();
    if (!player) return;
    const engine::Transform& view = player->GetTransform();
    // Chosen once: a pickup that comes back from the pool keeps its place.
    if (m_AirOffset == Vec3(0, 0, 0))
        m_AirOffset = 30.0f * view.Forward() - 6.0f * (view.Rotation() * engine::math::kUp) +
                      engine::random::Range(-6.0f, 6.0f) * (view.Rotation() * engine::math::kRight);
    engine::Transform& transform = GetTransform();
    const Vec3 toPlayer = view.Position() - transform.Position();
    transform.SetPosition(view.Position() + m_AirOffset);
    // A direction can't be taken from a vector of almost no length, so the old rotation stays in
    // that case. The half turn about Y points the pickup's forward axis away from the player.
    if (glm::dot(toPlayer, toPlayer) > 1e-8f)
        transform.SetRotation(engine::math::LookRotation(toPlayer) * engine::math::Euler(0, 180, 0));
}

// Each accepted call is one hit. With m_Hits at 4, the first three only pop the mesh, play their
// effects and return; the fourth pays out. Calls on a pickup that is collected or not spawned are
// ignored.
void cPickup::Collect(bool autoCollect) {
    if (!m_Spawned || m_Collected) return;
    m_MeshHolderScale = {kPopScale, kPopScale, kPopScale};
    if (engine::Transform* mesh = m_MeshHolder.Get()) mesh->SetLocalScale(m_MeshHolderScale);
    m_HitsTaken++;
    if (engine::Object* fx = m_CollectFX.Get()) {
        // Switching off and on restarts an effect that is still active from the hit before.
        fx->SetActive(false);
        fx->SetActive(true);
    }
    sfx::Play(cAudioManager::Sound::PICKUP_HIT);
    if (m_HitsTaken < m_Hits) {
        engine::haptics::Play(engine::haptics::Pattern::MediumImpact);
        return;
    }
    engine::haptics::Play(engine::haptics::Pattern::Success);
    // Set before the reward is given, so that another hit or a landing from here on can't pay it
    // twice.
    m_Collected = true;
    if (cPickupLabel* label = m_Label.Get()) label->Collected();
    if (cPlayer* player = Core::Player.Get()) player->PickupCollected(m_PickupType, m_PickupValue);
    const Vec3 above = GetTransform().Position() + Vec3(0, kCollectionFXHeight, 0);
    switch (m_PickupType) {
        case eObjectType::PICKUP_FIRERATE:
            combat::ShowEffect(eObjectType::FIRE_RATE_COLLECTION_FX, above);
            sfx::Play(cAudioManager::Sound::PICKUP);
            break;
        case eObjectType::PICKUP_FIRE_BULLET:
            combat::ShowEffect(eObjectType::FIRE_BULLETS_COLLECTION_FX, above);
            sfx::Play(cAudioManager::Sound::PICKUP);
            break;
        case eObjectType::PICKUP_HP:
            combat::ShowEffect(eObjectType::HP_PICKUP_COLLECTION_FX, above);
            sfx::Play(cAudioManager::Sound::PICKUP);
            break;
        case eObjectType::PICKUP_GRENADE_BOX:
            ReleaseGrenades(autoCollect);
            break;
        default:
            break;
    }
    // Only the mesh and the collider go now. The pickup itself stays spawned for two more seconds,
    // which gives its label time to float up and fade.
    if (engine::Transform* mesh = m_MeshHolder.Get()) mesh->GetObject().SetActive(false);
    if (engine::Collider* collider = m_Collider.Get()) collider->SetEnabled(false);
    if (cParachute* parachute = m_Parachute.Get()) {
        // With its collider off the body would fall through the ground, so physics must let go of
        // it.
        if (engine::Rigidbody* body = m_Rigidbody.Get()) body->SetKinematic(true);
        parachute->Landed();
    }
    Invoke("Despawn", kCollectedStay, [this] { Despawn(); });
}

void cPickup::ReleaseGrenades(bool autoCollect) {
    const cSettings* settings = wave_context::Settings();
    // Without settings a box holds 6 grenades with damage drawn from 20 to 50.
    const int count = settings ? settings->m_GrenadesInBox : 6;
    const engine::Vec2 damageRange = settings ? settings->m_GrenadeDamage : engine::Vec2(20, 50);
    const Vec3 origin = GetTransform().Position();
    for (int i = 0; i < count; ++i) {
        engine::Object* object = combat::PopObject(eObjectType::GRENADE);
        cGrenade* grenade = object ? object->GetComponent<cGrenade>() : nullptr;
        // A grenade the pool can't supply is skipped, so the box may throw fewer than count.
        if (!grenade) continue;
        // Sets the grenades out in rows of three, half a unit apart and one unit above the box.
        // For six, x runs over -0.5, 0 and 0.5, and z is -0.25 for the first row and 0.25 for the
        // second.
        object->GetTransform().SetPosition(origin + Vec3(float(i % 3) * 0.5f - 0.5f, 1, float(i / 3) * 0.5f - 0.25f));
        object->SetActive(true);
        // Each part of d lies between -1 and 1, so the throw has up to 20 sideways and between 20
        // and 40 up or down. The added 1 keeps a nearly level direction from losing its vertical
        // push.
        const Vec3 d = engine::random::OnUnitSphere();
        // Landed boxes throw their grenades up from the ground; boxes shot
        // in the air throw them down.
        const float up = autoCollect ? std::abs(d.y) + 1 : -1 - std::abs(d.y);
        grenade->Throw(int(Vector2Extension::RandomValue(damageRange)), Vec3(d.x * 20, up * 20, d.z * 20), 1, true);
    }
}

// Only a pickup with a canopy cares about landing, and only contact with the ground layer counts.
void cPickup::OnCollisionEnter(const engine::Collision& collision) {
    cParachute* parachute = m_Parachute.Get();
    if (!parachute || !m_Spawned || m_Collected || !collision.collider ||
        collision.collider->GetObject().Layer() != kGroundLayer)
        return;
    parachute->Landed();
    if (m_PickupType == eObjectType::PICKUP_GRENADE_BOX && parachute->IsHit()) {
        // Collect adds one more hit, so with m_Hits at 4 the count becomes 5 and the payout runs
        // at once, whatever hits came before.
        m_HitsTaken = m_Hits;
        Collect(true);
    }
}

// Reached by age, by the delay after collection or from outside. The m_Spawned check makes a
// second call harmless, so the object isn't pushed to the pool twice in one life.
void cPickup::Despawn() {
    if (!m_Spawned) return;
    m_Spawned = false;
    if (cPickupLabel* label = m_Label.Get()) label->Hide();
    // The hidden label is free for another pickup to take, so the next life of this one must not
    // hold on to it.
    m_Label.Reset();
    combat::PushObject(GetObject(), m_PickupType);
    if (cWaveManager* waves = Core::WaveManager.Get()) waves->PickupDespawned(*this);
}

Vec3 cPickup::GetPosition() { return GetTransform().Position(); }

/*
 * Flies pooled projectiles and turns what they touch into damage, effects and statistics. Spawn
 * resets the state of the last flight, and OnStep then sweeps for a hit, steers, and sets the
 * velocity for the next step. A hit goes through ResolveHit to the handler for its layer, and
 * bombs go straight to Explode. The ways out of play meet in ReturnToPool, which clears
 * m_CollisionEnabled and m_DespawnTimer so that later steps and late lifetime endings do nothing.
 * Who fired the shot is fixed at Spawn and decides who is hurt and who is credited.
 */
#include "game/player/combat/bullet.h"

#include <algorithm>
#include <glm/geometric.hpp>

#include "engine/base/log.h"
#include "engine/content/templates.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"
#include "game/core/core.h"
#include "game/core/effects/decal.h"
#include "game/core/settings/settings.h"
#include "game/core/stats/game_stats.h"
#include "game/enemies/enemy.h"
#include "game/flow/level/level.h"
#include "game/flow/slowmotion/slow_motion_manager.h"
#include "game/player/combat/bullet_lifetime.h"
#include "game/player/combat/chain_lightning.h"
#include "game/player/combat/explosion_trigger.h"
#include "game/player/combat/pooled_objects.h"
#include "game/player/helpers/crew_member.h"
#include "game/player/helpers/helper_unit.h"
#include "game/player/pickups/parachute.h"
#include "game/player/pickups/pickup.h"
#include "game/player/player.h"
#include "game/player/structures/obstacle.h"
#include "game/player/structures/structure.h"
#include "game/player/structures/weak_point.h"

ENGINE_REGISTER_COMPONENT(cBullet)

using Enums::eObjectType;
using Stat = cGameStats::eStat;

namespace {
constexpr float kLifetime = 5;  // seconds of scaled time
constexpr float kBombEffectScale = 6;
constexpr float kDefaultEffectScale = 3;
constexpr float kHeadshotEffectHeight = 3;
constexpr float kHomingAimAhead = 2.5f;  // homing shots aim this far ahead of the player
constexpr float kHomingTurnRate = 360;   // degrees per second, reached after a second of flight
constexpr float kHomingReach = 2;        // a homing shot this close to the player ends

// Physics layer numbers as they arrive in a sweep hit. ResolveHit handles a layer only if the
// bullet's m_HitLayers lists it too, because the sweep is masked by that list.
enum eLayer : int {
    kPlayer = 9,
    kEnemies = 10,
    kSurfaces = 11,
    kPickups = 12,
    kParachutes = 13,
    kObstacles = 15,
    kProjectiles = 18,
    kEngines = 20,
    kStructures = 25,
    kRemoval = 27,
    kSurfacesToo = 28,
};

void AddSecondaryStat(Stat stat) {
    if (cGameStats* stats = Core::GameStats.Get()) stats->IncreaseSecondaryAttackStat(stat, 1);
}

// Clamps the hit point to the collider's world box, axis by axis: with a box from 0 to 2 in x, a
// point at 2.3 moves to 2, and a point already inside stays. A hit without a collider keeps its
// own point.
engine::Vec3 ClosestOnBounds(const engine::SceneHit& hit) {
    if (!hit.collider) return hit.point;
    engine::Bounds bounds = hit.collider->WorldBounds();
    return glm::clamp(hit.point, bounds.min, bounds.max);
}

// Prefers the object that owns the rigid body, so a collider on a child part leads to the object
// carrying the body. The hit must have a body or a collider, as the collider is not checked.
engine::Object& HitObject(const engine::SceneHit& hit) {
    if (hit.rigidbody) return hit.rigidbody->GetObject();
    return hit.collider->GetObject();
}
}  // namespace

void cBullet::Describe(engine::Fields<cBullet>& fields) {
    fields.Add("m_BulletType", &cBullet::m_BulletType).Required();
    fields.Add("m_Rigidbody", &cBullet::m_Rigidbody).Required();
    fields.Add("m_BulletSpeed", &cBullet::m_BulletSpeed);
    fields.Add("m_BulletAcceleration", &cBullet::m_BulletAcceleration);
    fields.Add("m_Homing", &cBullet::m_Homing);
    fields.Add("m_BulletCollisionRadius", &cBullet::m_BulletCollisionRadius);
    fields.Add("m_HitLayers", &cBullet::m_HitLayers);
    fields.Add("m_ExplodeSize", &cBullet::m_ExplodeSize);
    fields.Add("m_ExplodeDamage", &cBullet::m_ExplodeDamage);
}

// Sets one bit per listed layer, so layers 10 and 11 give 1024 + 2048 = 3072. Numbers outside 0 to
// 31 are skipped, since they have no bit in the 32-bit mask.
void cBullet::OnCreate() {
    m_HitMask = 0;
    for (int layer : m_HitLayers)
        if (layer >= 0 && layer < 32) m_HitMask |= 1u << unsigned(layer);
}

// Whatever one flight leaves behind has to be overwritten here, because the same object is fired
// again. Anything a caller adds for this flight, such as m_SecondaryShotHoming, must be set after
// this call, which clears it.
void cBullet::Spawn(const engine::Vec3& position, const engine::Quat& rotation, int damage, float speedMultiplier,
                    cEnemy* enemySource, cHelper* helperSource, cStructure* strucureSource, cHelperUnit* helperUnit) {
    m_EnemySource = enemySource;
    m_EnemySourceSpawn = enemySource ? enemySource->ID() : 0;
    m_FromEnemy = enemySource != nullptr;
    m_FromHelper = helperSource != nullptr || helperUnit != nullptr;
    // Only a shot with none of the four sources counts as the player's, so a caller that leaves
    // out its source gives the player the credit.
    m_PlayerBullet = !enemySource && !helperSource && !strucureSource && !helperUnit;
    m_HelperSource = helperSource;
    m_HelperUnitSource = helperUnit;
    // Kept as the number of an eIncrementalUpgrade, because HitEnemy casts it back when it reports
    // the kill to the level.
    m_Ally = helperSource ? int(helperSource->m_Type)
             : helperUnit ? int(Enums::eIncrementalUpgrade::DRONE_MINIGUN)
                          : -1;
    m_StructureSource = strucureSource;
    m_SecondaryShotHoming.Reset();

    GetTransform().SetPose(position, rotation);
    // The pose has to be set before this, as Forward is read from it. The first sweep starts at
    // the spawn point, so a target right in front of the muzzle is not skipped.
    m_RayOrigin = position;
    m_RayDirection = GetTransform().Forward();

    StartLifetime();

    m_CollisionEnabled = true;
    m_AppliedBulletSpeed = m_BulletSpeed * speedMultiplier;
    m_BulletDamage = damage;
    // A bomb does its damage through its blast, so the shot's damage replaces the authored blast
    // damage. Other types keep the m_ExplodeDamage they have.
    if (m_BulletType == eObjectType::BOMBING_RUN_BOMB || m_BulletType == eObjectType::ENEMY_BOMB)
        m_ExplodeDamage = damage;
    if (m_Homing) m_HomingTimer = 0;

    GetObject().SetActive(true);
    if (engine::Rigidbody* body = m_Rigidbody.Get()) {
        // Clears the velocity left from the last flight; OnStep brings the body up to speed.
        body->SetKinematic(false);
        body->SetVelocity(engine::Vec3(0));
    }
}

// Takes a lifetime component whose registration has ended, or adds one when all of them are still
// registered. Added ones stay in m_Lifetimes for later spawns, so the list grows only when a
// bullet is fired again faster than its old registrations end.
void cBullet::StartLifetime() {
    m_DespawnTimer = kLifetime;
    if (cBulletLifetime* current = m_Lifetime.Get()) current->Spend();
    m_Lifetime.Reset();
    for (const auto& ref : m_Lifetimes) {
        cBulletLifetime* lifetime = ref.Get();
        if (lifetime && !lifetime->Registered()) {
            m_Lifetime = lifetime;
            break;
        }
    }
    if (!m_Lifetime) {
        // The previous lifetimes are still ending their registrations.
        m_Lifetime = &GetObject().AddComponent<cBulletLifetime>();
        m_Lifetimes.emplace_back(m_Lifetime);
    }
    m_Lifetime->Start(kLifetime);
}

// An ending counts only if it comes from the current lifetime of a bullet still in play. If the
// bullet hit something after 2 s and was fired again, a late ending of the first flight no longer
// matches m_Lifetime and cannot cut the second one short.
void cBullet::LifetimeEnded(cBulletLifetime& lifetime) {
    if (m_Lifetime.Get() != &lifetime || m_DespawnTimer <= 0) return;
    ReturnToPool();
}

// Replaces the remaining time rather than adding to it. The time must be above 0, because
// LifetimeEnded takes a timer of 0 or less as a bullet already returned.
void cBullet::SetDespawnTime(float time) {
    m_DespawnTimer = time;
    if (cBulletLifetime* lifetime = m_Lifetime.Get()) lifetime->Start(time);
}

// The timer is zeroed before the lifetime is spent, so an ending reported from that point on is
// ignored by LifetimeEnded.
void cBullet::ReturnToPool() {
    m_CollisionEnabled = false;
    m_DespawnTimer = 0;
    if (cBulletLifetime* lifetime = m_Lifetime.Get()) lifetime->Spend();
    // A rocket that explodes after its hit comes here twice.
    if (GetObject().ActiveSelf()) combat::PushObject(GetObject(), m_BulletType);
}

void cBullet::OnStep() {
    if (!m_CollisionEnabled) return;
    float step = engine::Time::FixedStep();
    engine::Vec3 position = GetTransform().Position();
    float flown = glm::length(position - m_RayOrigin);
    // At 500 units per second and a step of 0.02 s the bullet moves 10 units at a time, so testing
    // only its end position would miss thin colliders in between. A bullet that has not moved
    // since the last step has no distance to sweep and is left alone.
    if (flown > 0 && engine::Physics().SphereCast(m_RayOrigin, m_BulletCollisionRadius, m_RayDirection, flown,
                                                  m_HitMask, &m_Hit, engine::QueryTriggers::Ignore)) {
        // Bombs burst on whatever they touch, without the handling by layer. Only the bombing
        // run's blast is marked as the player's.
        if (m_BulletType == eObjectType::BOMBING_RUN_BOMB || m_BulletType == eObjectType::ENEMY_BOMB) {
            Explode(m_BulletType == eObjectType::BOMBING_RUN_BOMB);
            return;
        }
        if (ResolveHit(m_Hit)) return;
    }
    // Moved only once the sweep has ended without a hit, so consecutive sweeps join up and leave
    // no gap.
    m_RayOrigin = position;
    if (m_BulletAcceleration != 0) m_AppliedBulletSpeed += m_BulletAcceleration * step;
    Steer();
    if (m_Homing && !Home(step)) return;
    // VelocityChange ignores mass, so adding the difference gives exactly the wanted velocity: a
    // body at 480 that should fly at 500 gets 20 more. This also cancels what gravity or a push
    // added since the last step, and makes a turned bullet fly along its new forward at once.
    if (engine::Rigidbody* body = m_Rigidbody.Get())
        body->AddForce(GetTransform().Forward() * m_AppliedBulletSpeed - body->Velocity(),
                       engine::ForceMode::VelocityChange);
}

// Every path returns true, so OnStep stops after a resolved hit. The early returns are the cases
// where the bullet has already exploded, and so is already back in the pool.
bool cBullet::ResolveHit(const engine::SceneHit& hit) {
    bool marksHit = true;
    switch (hit.layer) {
        case kPlayer:
            HitPlayer();
            break;
        case kEnemies:
            if (!HitEnemy(hit)) return true;
            break;
        case kSurfaces:
        case kSurfacesToo:
            HitSurface(hit);
            break;
        case kObstacles:
            HitObstacle(hit);
            // Explode returns the rocket to the pool itself, so the common ending below is
            // skipped.
            if (m_BulletType == eObjectType::ENEMY_ROCKET) {
                Explode(false);
                return true;
            }
            break;
        case kPickups:
            if (!FromHelper()) AddSecondaryStat(Stat::SECONDARY_ATTACK_HITS);
            if (cPickup* pickup = HitObject(hit).GetComponent<cPickup>()) pickup->Collect(false);
            break;
        case kParachutes:
            if (!FromHelper()) AddSecondaryStat(Stat::SECONDARY_ATTACK_KILLS);
            // The canopy's collider hangs from its load's body: ask the collider.
            if (cParachute* parachute =
                    hit.collider ? hit.collider->GetObject().GetComponentInParent<cParachute>() : nullptr)
                parachute->Hit(m_PlayerBullet);
            break;
        case kEngines:
            if (cEngine* weakPoint = HitObject(hit).GetComponentInParent<cEngine>())
                weakPoint->Hit(m_BulletDamage, m_PlayerBullet);
            break;
        case kStructures:
            HitStructure(hit);
            break;
        case kProjectiles:
            // The other projectile blows up where it is, while this bullet goes on to the common
            // ending. The comparison keeps a bullet from setting itself off.
            if (cBullet* other = HitObject(hit).GetComponentInParent<cBullet>(); other && other != this)
                other->Explode(true);
            break;
        // Takes the bullet out of play quietly: with marksHit false even a secondary rocket leaves
        // without a blast.
        case kRemoval:
            marksHit = false;
            break;
        default:
            break;
    }
    ReturnToPool();
    // The rocket is already pooled here, but its transform can still be moved, which places the
    // blast at the impact. The second return to the pool inside Explode then pushes nothing.
    if (marksHit && m_BulletType == eObjectType::SECONDARY_WEAPON_ROCKET) {
        MoveToClosestPoint(hit);
        Explode(true);
    }
    return true;
}

void cBullet::HitPlayer() {
    // A shooter that died in flight, a crew member or a unit hurts nobody;
    // nor does a shooter that went back to its pool and came out again as a
    // new enemy, which its spawn id tells apart.
    cEnemy* shooter = m_EnemySource.Get();
    cPlayer* player = Core::Player.Get();
    // Looks for a living enemy shooter first and a structure second. A player's or ally's bullet
    // has neither, so it passes through here without doing damage.
    if (player && shooter && shooter->IsAlive() && shooter->ID() == m_EnemySourceSpawn)
        player->Hit(m_BulletDamage, shooter);
    else if (cStructure* structure = m_StructureSource.Get(); player && structure)
        player->Hit(m_BulletDamage, structure);
    if (IsEnemyRocket()) sfx::Play(cAudioManager::Sound::EXPLOSION_ROCKET);
}

// Ammunition effects come first and the damage after them, so a killing shot also shocks, freezes
// or burns. The kill checks have to follow Hit, since they compare the enemy's state with what it
// was before. An object without a cEnemy takes nothing, but the bullet is still used up.
bool cBullet::HitEnemy(const engine::SceneHit& hit) {
    engine::Object& hitObject = HitObject(hit);
    cEnemy* enemy = hitObject.GetComponent<cEnemy>();
    if (!enemy) return true;
    switch (m_BulletType) {
        case eObjectType::PLAYER_BULLET_ELECTRIC:
            // With no controller left in the pool the lightning does not spread, but the enemy
            // still shows the shock.
            if (engine::Object* chain = combat::PopObject(eObjectType::CHAIN_LIGHTNING_CONTROLLER)) {
                chain->GetTransform().SetPosition(ClosestOnBounds(hit));
                if (auto* lightning = chain->GetComponent<cChainLightning>())
                    lightning->Initialise(enemy->GetTransform(), m_BulletDamage);
            }
            enemy->ShowElectricShockFX();
            break;
        case eObjectType::PLAYER_BULLET_ICE:
            PopEffectAt(eObjectType::ICE_BULLET_HIT_FX, hit);
            enemy->SetFrozen(true);
            break;
        case eObjectType::PLAYER_BULLET_FIRE:
            enemy->SetOnFire();
            PopEffectAt(eObjectType::IMPACT_FIRE_BULLET, hit);
            break;
        default:
            break;
    }
    engine::Transform* marker = enemy->m_HeadshotMarker.Get();
    // Compares heights only, using the bullet's position at the end of the step: with the marker
    // at y 1.7, a bullet at 1.8 is a headshot and one at 1.6 is not. An enemy without a marker
    // cannot be shot in the head.
    bool headshot = marker && GetTransform().Position().y > marker->Position().y;
    if (headshot) {
        engine::Vec3 at = hitObject.GetTransform().Position() + engine::Vec3(0, kHeadshotEffectHeight, 0);
        // One unit against the player's facing brings the effect in front of the enemy for a
        // player who looks at it.
        if (cPlayer* player = Core::Player.Get()) at -= player->GetTransform().Forward();
        combat::ShowEffect(eObjectType::HEADSHOT_FX, at);
    }
    PlayDecal(enemy->GetDecal(), hit);
    if (!FromHelper()) AddSecondaryStat(Stat::SECONDARY_ATTACK_HITS);
    if (cSlowMotionManager* slowMotion = Core::SlowMotionManager.Get())
        slowMotion->RegisterSlowMotionHitPoint(hit.point, m_PlayerBullet ? enemy : nullptr, nullptr);
    // Read before the damage so that an ally is credited only for the shot that takes the enemy
    // from alive to dead, not for later hits on the body.
    const bool wasAlive = enemy->IsAlive();
    enemy->Hit(m_BulletDamage, headshot, m_PlayerBullet);
    bool killed = !enemy->IsAlive();
    if (wasAlive && killed && m_Ally >= 0)
        if (cLevel* level = Core::Level.Get()) level->RegisterAllyKill(Enums::eIncrementalUpgrade(m_Ally));
    if (killed && !FromHelper()) {
        AddSecondaryStat(Stat::SECONDARY_ATTACK_KILLS);
        if (headshot) AddSecondaryStat(Stat::SECONDARY_ATTACK_HEADSHOTS);
    }
    // An explosive bullet blasts only on a kill. Explode has pooled it by then, so false tells
    // ResolveHit to skip its own ending.
    if (killed && m_BulletType == eObjectType::PLAYER_BULLET_EXPLOSIVE) {
        MoveToClosestPoint(hit);
        Explode(true);
        return false;
    }
    if (m_BulletType == eObjectType::HELPER_ROCKET)
        combat::ShowEffect(eObjectType::HELPER_ROCKET_HIT, hitObject.GetTransform().Position());
    return true;
}

// The decal's own flags choose between the raw hit point and the one clamped to the bounds, and
// between no rotation and one that turns up onto the surface normal. On a wall the second tilts
// the effect by 90 degrees, on a level floor it changes nothing.
void cBullet::PlayDecal(cDecal* decal, const engine::SceneHit& hit) {
    if (!decal) return;
    const engine::Vec3 at = decal->m_PositionClosestOnBounds ? ClosestOnBounds(hit) : hit.point;
    const engine::Quat rotation = decal->m_AlignUpWithHitNormal
                                      ? engine::math::FromToRotation(engine::math::kUp, hit.normal)
                                      : engine::Quat(1, 0, 0, 0);
    decal->Play(at, rotation, m_BulletType);
}

void cBullet::HitObstacle(const engine::SceneHit& hit) {
    cObstacle* obstacle = HitObject(hit).GetComponentInParent<cObstacle>();
    if (!obstacle) return;
    PlayDecal(obstacle->GetDecal(), hit);
    // Both conditions are needed for damage; any other obstacle just shows its decal and stops the
    // bullet.
    if (obstacle->m_TakeDamageFromBullets && obstacle->BreaksIntoDebris())
        obstacle->Hit(m_BulletDamage, false, m_PlayerBullet);
}

void cBullet::HitStructure(const engine::SceneHit& hit) {
    cStructure* structure = HitObject(hit).GetComponentInParent<cStructure>();
    if (!structure) return;
    if (m_BulletType == eObjectType::PLAYER_BULLET_ICE) PopEffectAt(eObjectType::ICE_BULLET_HIT_FX, hit);
    if (m_BulletType == eObjectType::PLAYER_BULLET_FIRE) {
        structure->SetOnFire();
        PopEffectAt(eObjectType::IMPACT_FIRE_BULLET, hit);
    }
    if (!FromHelper()) AddSecondaryStat(Stat::SECONDARY_ATTACK_HITS);
    if (cSlowMotionManager* slowMotion = Core::SlowMotionManager.Get())
        slowMotion->RegisterSlowMotionHitPoint(hit.point, nullptr, m_PlayerBullet ? structure : nullptr);
    // The flag comes from the spawn, so it stays right even if the enemy that fired has been
    // destroyed since.
    structure->Hit(m_BulletDamage, !m_FromEnemy);
    PlayDecal(structure->GetDecal(), hit);
}

// The decal is looked up through the parents, so one on a stage piece serves all the colliders
// below it. A surface without one is logged, and the ammunition and rocket effects still play.
void cBullet::HitSurface(const engine::SceneHit& hit) {
    engine::Object* surface = hit.collider ? &hit.collider->GetObject() : nullptr;
    if (cDecal* decal = surface ? surface->GetComponentInParent<cDecal>() : nullptr)
        PlayDecal(decal, hit);
    else
        engine::log::Error("Decal is null! ({})", surface ? surface->Name() : "?");
    if (m_BulletType == eObjectType::PLAYER_BULLET_ICE) PopEffectAt(eObjectType::ICE_BULLET_HIT_FX, hit);
    if (m_BulletType == eObjectType::PLAYER_BULLET_FIRE) PopEffectAt(eObjectType::IMPACT_FIRE_BULLET, hit);
    // A rocket that missed bursts where it lands: fire and a bang there, but
    // no blast, so a miss still hurts nobody.
    if (IsEnemyRocket()) {
        combat::ShowEffect(eObjectType::ROCKET_EXPLOSION, hit.point, kDefaultEffectScale);
        sfx::PlayAt(cAudioManager::Sound::EXPLOSION_ROCKET, hit.point);
    }
}

void cBullet::Steer() {
    if (m_BulletType != eObjectType::SECONDARY_WEAPON_ROCKET || !m_SecondaryShotHoming) return;
    cEnemy* target = m_SecondaryShotHoming.Get();
    // LookAt turns the rocket fully within one step, with no turn rate. Once the target is dead it
    // is dropped, and the rocket flies straight on in its last direction.
    if (target->IsAlive())
        GetTransform().LookAt(target->GetTransform().Position());
    else
        m_SecondaryShotHoming.Reset();
}

// Turns the missile toward a point ahead of the player and ends it when it comes close. It runs
// after the sweep in OnStep, so a missile whose sweep has already hit something never gets here
// and cannot hurt the player twice.
bool cBullet::Home(float step) {
    cPlayer* player = Core::Player.Get();
    if (!player) {
        ReturnToPool();
        return false;
    }
    m_HomingTimer += step;
    engine::Vec3 position = GetTransform().Position();
    // The lead is along world z, whichever way the player faces.
    engine::Vec3 aim = player->GetTransform().Position() + engine::Vec3(0, 0, kHomingAimAhead);
    // A missile sitting on its aim point has no direction to turn to, so it keeps its rotation.
    if (glm::dot(aim - position, aim - position) > 1e-8f) {
        engine::Quat wanted = engine::math::LookRotation(aim - position);
        engine::Quat current = GetTransform().Rotation();
        // The turn rate builds up over the first second: after 0.5 s a step of 0.02 s allows 360 *
        // 0.5 * 0.02 = 3.6 degrees, and from 1 s on 7.2 degrees. This makes the missile leave
        // nearly straight and curve harder later.
        float turn = kHomingTurnRate * std::min(m_HomingTimer, 1.0f) * step;
        // The absolute value is needed because a quaternion and its negative are the same
        // rotation. Above this limit the two differ by less than about 0.2 degrees, and the wanted
        // one is taken directly.
        GetTransform().SetRotation(std::abs(glm::dot(current, wanted)) > 0.999999f
                                       ? wanted
                                       : engine::math::RotateTowards(current, wanted, turn));
        // The next sweep has to follow the turned course, not the direction at spawn.
        m_RayDirection = GetTransform().Forward();
    }
    // The reach is measured to the player, not to the aim point ahead.
    if (!m_CollisionEnabled || glm::length(player->GetTransform().Position() - position) >= kHomingReach) return true;
    // Only a structure's missile hurts here.
    if (cStructure* structure = m_StructureSource.Get()) player->Hit(m_BulletDamage, structure);
    m_CollisionEnabled = false;
    ReturnToPool();
    return false;
}

void cBullet::PopEffectAt(eObjectType type, const engine::SceneHit& hit) {
    combat::ShowEffect(type, ClosestOnBounds(hit));
}

// Call this before Explode, which takes the blast's position from the transform; otherwise the
// blast would sit where the step ended instead of at the impact.
void cBullet::MoveToClosestPoint(const engine::SceneHit& hit) { GetTransform().SetPosition(ClosestOnBounds(hit)); }

// The trigger object carries the damage and ShowBurst only the show, so with no trigger left in
// the pool the burst is seen and heard but hurts nobody. The return to the pool comes last, after
// everything that reads the bullet's position.
void cBullet::Explode(bool playerInflicted) {
    engine::Vec3 position = GetTransform().Position();
    if (engine::Object* blast = combat::PopObject(eObjectType::EXPLOSION_TRIGGER)) {
        blast->GetTransform().SetPosition(position);
        if (auto* trigger = blast->GetComponent<cExplosionTrigger>())
            trigger->Spawn(m_ExplodeSize, m_ExplodeDamage, playerInflicted);
    }
    ShowBurst();
    ReturnToPool();
}

bool cBullet::IsEnemyRocket() const {
    return m_BulletType == eObjectType::ENEMY_ROCKET || m_BulletType == eObjectType::ENEMY_HOMING_MISSILE;
}

void cBullet::ShowBurst() {
    sfx::Play(cAudioManager::Sound::EXPLOSION_ROCKET);
    float scale = kDefaultEffectScale;
    const cSettings* settings = Core::Settings.Get();
    // Bombs are drawn at 6. Explosive bullets and secondary rockets take their size from the
    // settings, and fall back to 3 like all other types when there are no settings.
    if (m_BulletType == eObjectType::ENEMY_BOMB || m_BulletType == eObjectType::BOMBING_RUN_BOMB)
        scale = kBombEffectScale;
    else if (m_BulletType == eObjectType::PLAYER_BULLET_EXPLOSIVE && settings)
        scale = settings->m_ExplosiveBulletsFXSize;
    else if (m_BulletType == eObjectType::SECONDARY_WEAPON_ROCKET && settings)
        scale = float(settings->m_SecondaryAttackHitFXSize);
    combat::ShowEffect(eObjectType::ROCKET_EXPLOSION, GetTransform().Position(), scale);
}

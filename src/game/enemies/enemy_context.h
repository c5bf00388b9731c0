// What every enemy kind asks of the running game, in one place: the level
// and stage it fights in, the player, the difficulty, the A/B tests it
// reads, the blasts it sets off and the feedback and effects of its hits and
// deaths. Each answer has a harmless default when the game around is not
// running (tests, tools, a level being torn down).
#pragma once

#include "engine/base/math.h"
#include "game/common/level_type.h"
#include "game/core/ab/ab_manager.h"

class cExplosionTrigger;
class cPlayer;
class cPlayerWeapon;

namespace engine {
class MeshRenderer;
class Rigidbody;
class Transform;
}  // namespace engine

namespace enemies {

bool TestActive(cABManager::eABs test);
bool SlowmoAndDestruction();
bool HarderDifficulty();
bool AlternativeProgression();
// True while the game state is GAMEPLAY.
bool InGameplay();
Enums::eLevelType LevelType();
bool HoverLevel();  // AIR_FIGHT and BASE_ASSAULT
float DifficultyLevel();
// The x of the current stage, 0 without one.
float StageX();
// The current stage is a hard branch (whatever the tests say).
bool HardStage();
// SPLIT_PATHS is on and the current stage is its hard branch.
bool OnHardPathStage();
cPlayer* Player();
engine::Transform* PlayerTransform();
engine::Vec3 PlayerPosition();
cPlayerWeapon* StageWeapon();

// The time a timer runs down this frame: slowed while the enemy is frozen.
float TimerStep(float dt, bool frozen);
engine::Vec3 NormalisedOrZero(const engine::Vec3& v);
// Turns `rotation` toward looking along `facing`, by at most
// degreesPerSecond x dt, and puts it on the transform.
void Face(engine::Transform& transform, engine::Quat& rotation, const engine::Vec3& facing, float degreesPerSecond,
          float dt);
// An aim moved off its point: sideways by a draw in xRange to a random side,
// and up by a draw in yRange.
engine::Vec3 AimedOff(const engine::Vec3& aim, const engine::Vec2& xRange, const engine::Vec2& yRange);
// The riflemen's and rocket soldiers' miss: 2.5 to 4 sideways, -1 to 2 up.
engine::Vec3 SoldierMiss(const engine::Vec3& aim);

// Pops a blast volume at a point and arms it; never the player's own, so it
// hurts the player and every enemy inside. Null when the pool has none.
cExplosionTrigger* SpawnBlast(const engine::Vec3& position, float size, int damage);

// The HUD's hit marker and a haptic pulse for the player's hits.
void PlayerHitFeedback(bool playerInflicted);
// The scrap icon, when the diorama is unlocked (and, with drawChance, when
// its chance is drawn).
void MaybeShowScrap(const engine::Vec3& position, bool drawChance = true);
// The "+1" on the stage's weapon under the destruction test.
void MaybeShowPlus1();
// The electric shock on a machine; without its main renderer only an error
// naming the object.
void ShowMachineShock(engine::MeshRenderer* mainRenderer, const engine::Transform& at);
// The electric shock's sparks over the surface of a renderer's mesh, skinned
// ones following the body's pose: the renderer's own node, else the model's
// first mesh of that kind.
void ShowShockOn(engine::MeshRenderer& renderer, const engine::Vec3& at);
// A shot-down flyer falls: gravity, a push of `push` and, with `spin`, a
// tumble, both in random directions, its rotation freed.
void Tumble(engine::Rigidbody* body, float push, float spin);

// The boss bar after a hit; the revived fraction straight to the HUD.
void RefreshBossBar();
void SetBossBar(float fraction);

}  // namespace enemies

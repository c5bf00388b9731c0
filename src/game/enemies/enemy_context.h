// What the machine kinds and the bosses ask of the running game, in one
// place: the level and stage they fight in, the player, the difficulty, the
// A/B tests they read, and the feedback and effects of their hits and deaths.
// Each answer has a harmless default when the game around is not running.
#pragma once

#include "engine/base/math.h"
#include "game/common/level_type.h"
#include "game/core/ab/ab_manager.h"

namespace engine {
class MeshRenderer;
class Rigidbody;
class Transform;
}  // namespace engine

namespace Enemies {

bool TestActive(cABManager::eABs test);
bool SlowmoAndDestruction();
bool HarderDifficulty();
// True while the game state is GAMEPLAY.
bool InGameplay();
Enums::eLevelType LevelType();
bool HoverLevel();  // AIR_FIGHT and BASE_ASSAULT
float DifficultyLevel();
// The x of the current stage, 0 without one.
float StageX();
bool HardStage();
engine::Transform* PlayerTransform();
engine::Vec3 PlayerPosition();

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

}  // namespace Enemies

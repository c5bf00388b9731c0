/*
 * Rolls a chain of road pieces past the player at a speed that eases toward a limit. Each physics
 * step OnStep gathers the player's z and the game state, and Scroll first recycles, then moves the
 * pieces and extra visuals by the same amount. The order of _TerrainObjects is the order of the
 * chain, which both OnCreate and Recycle rely on.
 */
#include "game/flow/terrain/scrolling_terrain.h"

#include <algorithm>
#include <cmath>

#include "engine/content/fields.h"
#include "engine/content/templates.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"
#include "engine/scene/transform.h"
#include "game/core/core.h"
#include "game/flow/game/game_manager.h"
#include "game/player/player.h"

ENGINE_REGISTER_COMPONENT(cScrollingTerrain)

namespace {
constexpr float kTopSpeed = 40;  // units per second
constexpr float kRecycleLengths = 3;
}  // namespace

void cScrollingTerrain::Describe(engine::Fields<cScrollingTerrain>& fields) {
    fields.Add("_TerrainObjects", &cScrollingTerrain::_TerrainObjects);
    fields.Add("distance", &cScrollingTerrain::distance);
    fields.Add("scrollSpeed", &cScrollingTerrain::scrollSpeed);
}

void cScrollingTerrain::OnCreate() {
    // Entry 0 keeps its authored place and the rest line up behind it toward -z. With distance 100
    // and entry 0 at z 0, the next two stand at -100 and -200.
    for (size_t i = 1; i < _TerrainObjects.size(); i++) {
        engine::Transform* previous = _TerrainObjects[i - 1].Get();
        engine::Transform* piece = _TerrainObjects[i].Get();
        if (previous && piece) piece->SetPosition(previous->Position() - engine::Vec3{0, 0, distance});
    }
}

void cScrollingTerrain::AddExtraVisuals(const std::vector<engine::Ref<engine::Transform>>& visuals) {
    Visuals.insert(Visuals.end(), visuals.begin(), visuals.end());
}

void cScrollingTerrain::Recycle(float playerZ) {
    if (_TerrainObjects.size() < 2) return;
    engine::Transform* front = _TerrainObjects.front().Get();
    engine::Transform* last = _TerrainObjects.back().Get();
    if (!front || !last) return;
    // With distance 100 and the player at z 0, a front piece at 300 stays and one at 301 moves. At
    // most one piece moves per step.
    if (std::abs(front->Position().z - playerZ) <= kRecycleLengths * distance) return;
    front->SetPosition(last->Position() - engine::Vec3{0, 0, distance});
    // The moved piece becomes the last entry, so entry 0 is again the next to recycle.
    std::rotate(_TerrainObjects.begin(), _TerrainObjects.begin() + 1, _TerrainObjects.end());
}

void cScrollingTerrain::Scroll(float step, float playerZ, bool paused) {
    Recycle(playerZ);
    if (paused || !shoulScroll) return;
    const engine::Vec3 move{0, 0, scrollSpeed * step};
    // Visuals are moved but not recycled, so they pass the player once.
    for (auto& visual : Visuals)
        if (engine::Transform* t = visual.Get()) t->SetPosition(t->Position() + move);
    for (auto& piece : _TerrainObjects)
        if (engine::Transform* t = piece.Get()) t->SetPosition(t->Position() + move);
    // Closes a share of the gap to the top speed: from 0 with a step of 0.02 the speed becomes
    // 0.8, then 1.584. The clamp prevents overshoot on steps longer than a second.
    scrollSpeed += (kTopSpeed - scrollSpeed) * std::clamp(step, 0.0f, 1.0f);
}

void cScrollingTerrain::OnStep() {
    const cPlayer* player = Core::Player.Get();
    const float playerZ = player ? player->GetTransform().Position().z : 0.0f;
    const cGameManager* game = Core::GameManager.Get();
    // Death halts the road and its acceleration, while StartScrolling's flag stays set.
    const bool dead = game && game->GetState() == cGameManager::eState::DEAD;
    Scroll(engine::Time::FixedStep(), playerZ, dead);
}

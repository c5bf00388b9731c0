// Keeps a group of enemy spawn points at the edge of the camera's view, on
// the side the player faces, so that what spawns there flies in from the
// edge of the screen. The points follow the camera every physics step.
#pragma once

#include <vector>

#include "engine/base/math.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "game/flow/playarea/camera_clip_points.h"

class cEnemySpawnPoint;
class cPlayer;
namespace engine {
class Camera;
template <typename T>
class Fields;
}  // namespace engine

class RelativePositioner : public engine::Component {
    ENGINE_COMPONENT(RelativePositioner)
public:
    static void Describe(engine::Fields<RelativePositioner>& fields);

    // The view rectangle of the camera at that distance; the half angle is
    // the camera's scaled by m_ScreenPositionOffset.
    CameraClipPoints GetClipPoints(const engine::Camera& camera, float distance) const;
    // The same from a camera's pose and lens, for when no camera object is at hand.
    CameraClipPoints GetClipPoints(const engine::Vec3& position, const engine::Quat& rotation, float fieldOfView,
                                   float aspect, float distance) const;
    // Moves the points to the view edge toward the player's facing.
    void PlaceSpawnPoints(const CameraClipPoints& rect, const engine::Vec3& cameraForward,
                          const engine::Vec3& playerRight);

    float m_SpawnDistance = 200;
    float m_ScreenPositionOffset = 1;
    engine::Vec2 m_VerticalPositionRange{0, 0};
    std::vector<engine::Ref<cEnemySpawnPoint>> m_SpawnPoints;
    engine::Ref<engine::Camera> m_Camera;
    engine::Ref<cPlayer> m_Player;

private:
    void OnCreate() override;
    void OnStep() override;
};

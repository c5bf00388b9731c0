/*
 * Gathers the spawn points below its object once, then moves them every step. Each step turns the
 * camera's pose and lens into a view rectangle at the spawn distance, picks its left or right edge
 * from the player's facing, and sets the points there at random heights.
 */
#include "game/flow/playarea/relative_positioner.h"

#include <cmath>

#include "engine/base/random.h"
#include "engine/content/fields.h"
#include "engine/content/templates.h"
#include "engine/render/camera.h"
#include "engine/render/render_system.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "game/core/core.h"
#include "game/flow/waves/enemy_spawn_point.h"
#include "game/player/player.h"

ENGINE_REGISTER_COMPONENT(RelativePositioner)

void RelativePositioner::Describe(engine::Fields<RelativePositioner>& fields) {
    fields.Add("m_SpawnDistance", &RelativePositioner::m_SpawnDistance);
    fields.Add("m_ScreenPositionOffset", &RelativePositioner::m_ScreenPositionOffset);
    fields.Add("m_VerticalPositionRange", &RelativePositioner::m_VerticalPositionRange);
}

void RelativePositioner::OnCreate() {
    std::vector<cEnemySpawnPoint*> points;
    GetObject().GetComponentsInChildren(points);
    m_SpawnPoints.assign(points.begin(), points.end());
    m_Camera = engine::Camera::Main();
    m_Player = Core::Player.Get();
}

CameraClipPoints RelativePositioner::GetClipPoints(const engine::Vec3& position, const engine::Quat& rotation,
                                                   float fieldOfView, float aspect, float distance) const {
    // The field of view is vertical and in degrees, and the offset scales the angle, not the
    // height. At 60 degrees, offset 1 and distance 200, the half height is tan(30) * 200, about
    // 115.
    const float halfHeight = std::tan(m_ScreenPositionOffset * fieldOfView * 0.5f * 0.017453292f) * distance;
    const float halfWidth = halfHeight * aspect;
    const engine::Vec3 right = rotation * engine::math::kRight;
    const engine::Vec3 up = rotation * engine::math::kUp;
    const engine::Vec3 centre = position + rotation * engine::math::kForward * distance;
    CameraClipPoints rect;
    rect.UpperLeft = centre - right * halfWidth + up * halfHeight;
    rect.UpperRight = centre + right * halfWidth + up * halfHeight;
    rect.LowerLeft = centre - right * halfWidth - up * halfHeight;
    rect.LowerRight = centre + right * halfWidth - up * halfHeight;
    return rect;
}

CameraClipPoints RelativePositioner::GetClipPoints(const engine::Camera& camera, float distance) const {
    const engine::IVec2 size = engine::RenderSystem::Of(engine::World::Current()).TargetSize();
    // A target with no height gets a square view instead of a division by zero.
    const float aspect = size.y > 0 ? float(size.x) / float(size.y) : 1.0f;
    const engine::Transform& pose = camera.GetTransform();
    return GetClipPoints(pose.Position(), pose.Rotation(), camera.FieldOfView(), aspect, distance);
}

void RelativePositioner::PlaceSpawnPoints(const CameraClipPoints& rect, const engine::Vec3& cameraForward,
                                          const engine::Vec3& playerRight) {
    // Only the ground plane counts: which screen side lies the way the player faces.
    const float a = playerRight.x * cameraForward.x + playerRight.z * cameraForward.z;
    // When the player's right points into the screen, the player faces screen left, so a positive
    // value takes the left edge. Exactly 0 takes the right one.
    const engine::Vec3 anchor = a > 0 ? rect.LeftEdgeCenter() : rect.RightEdgeCenter();
    for (auto& ref : m_SpawnPoints) {
        cEnemySpawnPoint* point = ref.Get();
        if (!point) continue;
        // Rolled anew for each point on every step, along world up even if the camera is tilted.
        // The default range of 0 to 0 leaves all points at the edge's centre.
        const float r = engine::random::Range(m_VerticalPositionRange.x, m_VerticalPositionRange.y);
        point->GetTransform().SetPosition(anchor + engine::math::kUp * r);
    }
}

void RelativePositioner::OnStep() {
    const engine::Camera* camera = m_Camera.Get();
    const cPlayer* player = m_Player.Get();
    // Both were looked up in OnCreate; while either is absent the points stay where they are.
    if (!camera || !player) return;
    PlaceSpawnPoints(GetClipPoints(*camera, m_SpawnDistance), camera->GetTransform().Forward(),
                     player->GetTransform().Right());
}

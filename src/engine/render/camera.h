// A camera on an object: it looks along the object's forward. The world is
// drawn through the active camera with the highest depth; its viewport is a
// part of the screen in 0..1 (x, y from the bottom left, width, height).
#pragma once

#include "engine/content/enum_info.h"
#include "engine/content/fields.h"
#include "engine/render/draw_list.h"
#include "engine/scene/component.h"

namespace engine {

ENGINE_ENUM(eCameraClear, SKY, COLOR, DEPTH, NOTHING)

class Camera : public Component {
    ENGINE_COMPONENT(Camera)
public:
    static void Describe(Fields<Camera>& fields);

    float FieldOfView() const { return m_FieldOfView; }
    void SetFieldOfView(float degrees) { m_FieldOfView = degrees; }
    void SetClipPlanes(float nearPlane, float farPlane);
    int Depth() const { return m_Depth; }
    void SetDepth(int depth) { m_Depth = depth; }
    const Color& Background() const { return m_Background; }
    void SetBackground(const Color& color) { m_Background = color; }

    // The view this camera gives on a target of that many pixels.
    CameraView View(IVec2 target) const;
    // Screen pixels (y up) of a world point, and whether it is in front.
    Vec3 WorldToScreen(const Vec3& world, IVec2 target) const;
    // The world point at a fraction of the screen (x, y from the bottom left)
    // and `distance` metres in front of the camera along its forward.
    Vec3 ViewportToWorld(Vec2 viewport, float distance, IVec2 target) const;
    // The camera through which the world is drawn this frame; null when none.
    static Camera* Main();

private:
    void OnActivate() override;
    void OnDeactivate() override;

    float m_FieldOfView = 60;  // vertical, degrees
    float m_Near = 0.3f;
    float m_Far = 1000;
    int m_Depth = 0;
    Vec4 m_Viewport{0, 0, 1, 1};
    eCameraClear m_Clear = eCameraClear::SKY;
    Color m_Background{0.2f, 0.25f, 0.3f, 1};
};

}  // namespace engine

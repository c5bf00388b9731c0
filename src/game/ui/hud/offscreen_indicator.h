// A world-space marker for the object it sits under: while its parent is out
// of the gameplay camera's view, its sprite is drawn a few metres in front of
// the camera at the edge of the view nearest the parent, facing the camera.
// It has no pool and no target test: it lives and dies with its parent.
#pragma once

#include "engine/base/math.h"
#include "engine/content/fields.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "game/ui/hud/offscreen_extents.h"

namespace engine {
class Camera;
class MeshRenderer;
}  // namespace engine

class cOffscreenIndicator : public engine::Component {
    ENGINE_COMPONENT(cOffscreenIndicator)
public:
    static void Describe(engine::Fields<cOffscreenIndicator>& fields);
    static constexpr int kOrder = 100;  // late frames after the world has moved

    using sExtents = sOffscreenExtents;

    static constexpr float m_FadeOutRange = 0.02f;
    static constexpr float kDistance = 5;  // metres in front of the camera

    // Shows the object with its sprite hidden until the next late frame; the
    // colour is not used.
    void Initialise(const engine::Color& colour);
    void Deactivate();
    // The renderer's colour keeps red, green and blue and takes the alpha.
    static void SetSpriteAlpha(engine::MeshRenderer* renderer, float alpha);
    // One late-frame step with the parent already at viewport point v.
    void Place(engine::Vec2 viewport, const engine::Camera& camera, engine::IVec2 screen);

    float SpriteAlpha() const { return m_SpriteAlpha; }
    const sExtents& Extents() const { return m_Extents; }
    const sExtents& ExtentsFadeOut() const { return m_ExtentsFadeOut; }

    engine::Ref<engine::MeshRenderer> m_ForegroundIcon;

private:
    void OnCreate() override;
    void OnLateFrame() override;

    float m_SpriteAlpha = 1;
    float m_SpritePreviousAlpha = 0;
    sExtents m_Extents;
    sExtents m_ExtentsFadeOut;
    float m_MaxBarHeight = 0;  // kept for scene data; unused
};

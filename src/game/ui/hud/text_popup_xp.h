// A small world-space popup (a sprite, or a text with sprites) that rises,
// scales and fades along curves while facing the camera, then goes back to
// the object pool it came from.
#pragma once

#include <vector>

#include "engine/base/curve.h"
#include "engine/base/math.h"
#include "engine/content/fields.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "game/common/object_type.h"

namespace engine {
class MeshRenderer;
}  // namespace engine

class cTextPopupXP : public engine::Component {
    ENGINE_COMPONENT(cTextPopupXP)
public:
    static void Describe(engine::Fields<cTextPopupXP>& fields);

    float Timer() const { return m_Timer; }

    // What fades: one sprite, or else every sprite of the list (the art of a
    // number is sprites too). Their colours keep red, green and blue.
    engine::Ref<engine::MeshRenderer> m_Renderer;
    std::vector<engine::Ref<engine::MeshRenderer>> m_SpriteRenderers;
    Enums::eObjectType m_Type = Enums::eObjectType::NOT_SET;
    engine::Curve m_ScaleCurve, m_PositionCurve, m_TextAlphaCurve;
    engine::Vec3 m_BaseScale{0.5f, 0.5f, 0.5f};
    float m_ScaleOffset = 0;
    engine::Vec3 m_BasePositionOffset{0, 0, 0};
    engine::Vec3 m_PositionOffset{0, 0, 0};
    engine::Vec2 m_RandomXPositionOffsetRange{-0.25f, 0.25f};
    engine::Vec2 m_RandomYPositionOffsetRange{-0.25f, 0.25f};
    float m_AnimationSpeed = 1;

private:
    void OnActivate() override;
    void OnFrame() override;
    void Pose(float t);
    void SetAlpha(float alpha);

    float m_Timer = 0;
    engine::Vec3 m_InitialPosition{0, 0, 0};
};

// Keeps an interface element over a moving object of the world: each frame
// the object's position is projected through the gameplay camera and the
// element moves there, plus an offset in screen pixels.
#pragma once

#include "engine/base/math.h"
#include "engine/content/fields.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class Camera;
class RectTransform;
class Transform;
}  // namespace engine

class cPositionUIOverObject : public engine::Component {
    ENGINE_COMPONENT(cPositionUIOverObject)
public:
    static void Describe(engine::Fields<cPositionUIOverObject>& fields);

    engine::Ref<engine::Transform> m_TransformToFollow;
    engine::Ref<engine::Camera> m_Camera;
    engine::Ref<engine::RectTransform> m_RectTransform;
    engine::Vec3 m_Offset{0, 0, 0};  // screen pixels

private:
    void OnCreate() override;
    void OnFrame() override;
};

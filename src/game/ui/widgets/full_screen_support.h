// Shrinks an object on screens narrower than 9:16, by the ratio of the
// screen's aspect to 9:16, so that wide art still fits a tall phone.
#pragma once

#include "engine/content/fields.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class Camera;
}

class cFullScreenSupport : public engine::Component {
    ENGINE_COMPONENT(cFullScreenSupport)
public:
    static void Describe(engine::Fields<cFullScreenSupport>& fields);
    // The scale for an aspect ratio (width over height); `authored` when
    // the screen is 9:16 or wider.
    static engine::Vec3 ScaleFor(float aspect, engine::Vec3 authored);

    engine::Ref<engine::Camera> m_MainCamera;

private:
    void OnCreate() override;
};

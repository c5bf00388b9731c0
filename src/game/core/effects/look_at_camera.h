// Keeps an object (a health bar, a sprite) turned toward the game camera.
#pragma once

#include "engine/content/fields.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

class cLookAtCamera : public engine::Component {
    ENGINE_COMPONENT(cLookAtCamera)
public:
    static void Describe(engine::Fields<cLookAtCamera>& fields);

    engine::Ref<engine::Transform> m_Target;

private:
    void OnStart() override;
    void OnFrame() override;
};

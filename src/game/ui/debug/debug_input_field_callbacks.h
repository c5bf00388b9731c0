// A component for the debug screen's input fields; it does nothing yet
// beyond scheduling its placeholder update.
#pragma once

#include <string>

#include "engine/content/fields.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class Text;
}

class cDebugInputFieldCallbacks : public engine::Component {
    ENGINE_COMPONENT(cDebugInputFieldCallbacks)
public:
    ENGINE_NESTED_ENUM(eDebugInputField, CameraPositionX = 0, CameraPositionY = 1, CameraPositionZ = 2, FOV = 3,
                       Sensitivity = 4)
    static void Describe(engine::Fields<cDebugInputFieldCallbacks>& fields);

    void SetPlaceholderText() {}
    void ValueEntered(const std::string&) {}

    eDebugInputField m_DebugInputField = eDebugInputField::CameraPositionX;
    engine::Ref<engine::Text> m_PlaceholderText;

private:
    void OnStart() override;
};

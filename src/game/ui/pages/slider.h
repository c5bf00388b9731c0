// A page slider: an id its page can look it up by, and a lock the page
// applies while it is in transition.
#pragma once

#include "engine/content/fields.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class Slider;
}

class cSlider : public engine::Component {
    ENGINE_COMPONENT(cSlider)
public:
    ENGINE_NESTED_ENUM(eSlider, NOT_SET = 0, HAPTICS_TOGGLE = 1, COUNT = 2)

    static void Describe(engine::Fields<cSlider>& fields);

    void SetInteractable(bool bInteractable);
    engine::Slider* GetSlider();

    eSlider m_Slider = eSlider::NOT_SET;
    bool m_AccessSliderGlobally = false;
    engine::Ref<engine::Slider> m_SliderComponent;

private:
    void OnCreate() override;
};

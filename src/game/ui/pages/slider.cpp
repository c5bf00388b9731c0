/*
 * Describes two authored fields and forwards the interactable lock to the engine slider on the
 * same object.
 */
#include "game/ui/pages/slider.h"

#include "engine/canvas/slider.h"
#include "engine/content/templates.h"

ENGINE_REGISTER_COMPONENT(cSlider)

void cSlider::Describe(engine::Fields<cSlider>& fields) {
    fields.Add("m_Slider", &cSlider::m_Slider);
    fields.Add("m_AccessSliderGlobally", &cSlider::m_AccessSliderGlobally);
}

engine::Slider* cSlider::GetSlider() {
    // Looked up on first use and kept; an empty result is looked up again at the next call.
    if (!m_SliderComponent) m_SliderComponent = GetComponent<engine::Slider>();
    return m_SliderComponent.Get();
}

void cSlider::OnCreate() { GetSlider(); }

void cSlider::SetInteractable(bool bInteractable) {
    if (engine::Slider* slider = GetSlider()) slider->SetInteractable(bInteractable);
}

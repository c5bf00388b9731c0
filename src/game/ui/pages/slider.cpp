#include "game/ui/pages/slider.h"

#include "engine/canvas/slider.h"
#include "engine/content/templates.h"

ENGINE_REGISTER_COMPONENT(cSlider)

void cSlider::Describe(engine::Fields<cSlider>& fields) {
    fields.Add("m_Slider", &cSlider::m_Slider);
    fields.Add("m_AccessSliderGlobally", &cSlider::m_AccessSliderGlobally);
}

void cSlider::OnCreate() {}             // SKELETON
void cSlider::SetInteractable(bool) {}  // SKELETON
engine::Slider* cSlider::GetSlider() { return m_SliderComponent.Get(); }

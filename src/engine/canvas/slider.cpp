/*
 * Turns a touch into a value: the screen point becomes a fraction along the slider's rectangle,
 * then a value between the bounds, which Apply() stores. Apply() is the one place where the value
 * changes after loading; it moves the fill and handle before it tells the listeners. An unchanged
 * value stops there, so activation calls UpdateVisuals() itself to show the starting value.
 */
#include "engine/canvas/slider.h"

#include <cmath>

#include "engine/canvas/rect_transform.h"
#include "engine/content/templates.h"
#include "engine/scene/object.h"

namespace engine {

void Slider::Describe(Fields<Slider>& fields) {
    fields.Extends<Selectable>();
    fields.Add("m_Min", &Slider::m_Min);
    fields.Add("m_Max", &Slider::m_Max);
    fields.Add("m_Value", &Slider::m_Value);
    fields.Add("m_WholeNumbers", &Slider::m_WholeNumbers);
    fields.Add("m_Direction", &Slider::m_Direction);
    fields.Add("m_FillRect", &Slider::m_FillRect);
    fields.Add("m_HandleRect", &Slider::m_HandleRect);
}

float Slider::NormalizedValue() const { return m_Max == m_Min ? 0.0f : math::InverseLerp(m_Min, m_Max, m_Value); }

void Slider::SetValue(float value) { Apply(value, true); }
void Slider::SetValueWithoutNotify(float value) { Apply(value, false); }

void Slider::Apply(float value, bool notify) {
    // Sorted because std::clamp needs its bounds in order, and m_Min may be the larger.
    const float low = std::min(m_Min, m_Max), high = std::max(m_Min, m_Max);
    value = std::clamp(value, low, high);
    if (m_WholeNumbers) value = float(math::RoundToInt(value));
    if (value == m_Value) return;
    m_Value = value;
    UpdateVisuals();
    // Comes last, so a listener that reads the slider finds the new value.
    if (notify) m_OnValueChanged.Invoke(value);
}

void Slider::UpdateVisuals() {
    const int axis = m_Direction == eDirection::BottomToTop || m_Direction == eDirection::TopToBottom ? 1 : 0;
    const bool reversed = m_Direction == eDirection::RightToLeft || m_Direction == eDirection::TopToBottom;
    // At 0.25 the fill spans 0 to 0.25 and the handle sits at 0.25; reversed, the fill spans 0.75
    // to 1 and the handle sits at 0.75.
    const float t = NormalizedValue();
    if (RectTransform* fill = m_FillRect.Get()) {
        Vec2 min(0, 0), max(1, 1);
        if (reversed)
            min[axis] = 1 - t;
        else
            max[axis] = t;
        fill->SetAnchors(min, max);
    }
    if (RectTransform* handle = m_HandleRect.Get()) {
        Vec2 min(0, 0), max(1, 1);
        min[axis] = max[axis] = reversed ? 1 - t : t;
        handle->SetAnchors(min, max);
    }
}

void Slider::SetFromScreen(Vec2 screen) {
    const RectTransform* rect = GetComponent<RectTransform>();
    Vec2 local;
    if (!rect || !rect->ScreenToLocal(screen, &local)) return;
    const UiRect box = rect->Rect();
    const int axis = m_Direction == eDirection::BottomToTop || m_Direction == eDirection::TopToBottom ? 1 : 0;
    const bool reversed = m_Direction == eDirection::RightToLeft || m_Direction == eDirection::TopToBottom;
    float t = math::InverseLerp(box.min[axis], box.max[axis], local[axis]);
    if (reversed) t = 1 - t;
    // The fraction is clamped there, so a finger dragged past the end holds the value at that end.
    SetNormalizedValue(t);
}

void Slider::OnPointerDown(const PointerEvent& event) {
    Selectable::OnPointerDown(event);
    if (IsInteractable()) SetFromScreen(event.position);
}

void Slider::OnDrag(const PointerEvent& event) {
    if (IsInteractable()) SetFromScreen(event.position);
}

ENGINE_REGISTER_COMPONENT(Slider)

}  // namespace engine

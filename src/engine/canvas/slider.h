// A value between a minimum and a maximum, set by pressing or dragging along
// the slider's rectangle; the fill rectangle's anchors and the handle follow
// the value. Listeners hear only changes.
#pragma once

#include "engine/canvas/listeners.h"
#include "engine/canvas/selectable.h"
#include "engine/content/enum_info.h"
#include "engine/scene/ref.h"

namespace engine {

class RectTransform;

class Slider : public Selectable {
    ENGINE_COMPONENT(Slider)
public:
    ENGINE_NESTED_ENUM(eDirection, LeftToRight, RightToLeft, BottomToTop, TopToBottom)
    static void Describe(Fields<Slider>& fields);

    float Value() const { return m_Value; }
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    float NormalizedValue() const;
    void SetNormalizedValue(float value) { SetValue(m_Min + (m_Max - m_Min) * math::Clamp01(value)); }
    Listeners<float>& OnValueChanged() { return m_OnValueChanged; }

    bool TakesDrags() const override { return IsInteractable(); }
    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;

private:
    void OnActivate() override { UpdateVisuals(); }
    void Apply(float value, bool notify);
    void SetFromScreen(Vec2 screen);
    void UpdateVisuals();

    float m_Min = 0;
    float m_Max = 1;
    float m_Value = 0;
    bool m_WholeNumbers = false;
    eDirection m_Direction = eDirection::LeftToRight;
    Ref<RectTransform> m_FillRect;
    Ref<RectTransform> m_HandleRect;
    Listeners<float> m_OnValueChanged;
};

}  // namespace engine

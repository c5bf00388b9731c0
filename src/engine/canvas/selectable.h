// The base of the widgets a finger works: whether it is interactable (its
// own switch and the canvas groups above), and its pressed look, which
// sinks the element and everything on it and darkens it while held.
#pragma once

#include "engine/canvas/pointer.h"

namespace engine {

template <typename T>
class Fields;

class Selectable : public PointerTarget {
public:
    static void Describe(Fields<Selectable>& fields);

    bool Interactable() const { return m_Interactable; }
    void SetInteractable(bool interactable);
    // Its own switch, every canvas group above, and active and enabled.
    bool IsInteractable() const;
    bool IsPressed() const { return m_Pressed; }

    bool AcceptsPress() const override { return IsInteractable(); }
    void OnPointerDown(const PointerEvent&) override { m_Pressed = true; }
    void OnPointerUp(const PointerEvent&) override { m_Pressed = false; }

    // What the pressed look does to this subtree's drawing: screen pixels of
    // offset per reference pixel of scale, and a tint.
    Vec2 PressOffset(float scale) const;
    Color PressTint() const;

protected:
    void OnDeactivate() override { m_Pressed = false; }

    bool m_Interactable = true;
    float m_PressSink = 8;  // reference pixels
    Color m_PressedTint{0.8f, 0.8f, 0.8f, 1};
    Color m_DisabledTint{1, 1, 1, 1};  // pages lock buttons while they slide: no grey by default
    bool m_Pressed = false;
};

}  // namespace engine

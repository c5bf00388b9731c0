// Small null-safe setters that the interface scripts share: a scene
// reference may be unset (an optional widget) or gone.
#pragma once

#include "engine/canvas/canvas.h"
#include "engine/canvas/graphic.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/scene/ref.h"
#include "game/core/core.h"
#include "game/core/settings/settings.h"

namespace hud {

// The settings, or their code defaults before the settings object exists.
inline const cSettings& Settings() {
    // Built on first use and kept until the program ends, so the returned reference stays valid.
    static const cSettings defaults;
    // Looked up on every call, so the real settings take over as soon as they exist.
    const cSettings* settings = Core::Settings.Get();
    return settings ? *settings : defaults;
}

// Overload resolution prefers this plain function to the template below when the reference is to
// an object.
inline void SetActive(const engine::Ref<engine::Object>& object, bool active) {
    if (auto* target = object.Get()) target->SetActive(active);
}

template <typename T>
void SetActive(const engine::Ref<T>& component, bool active) {
    if (auto* target = component.Get()) target->GetObject().SetActive(active);
}

// Tests the whole hierarchy: an object under an inactive parent counts as inactive, and so does an
// unset reference.
template <typename T>
bool IsActive(const engine::Ref<T>& component) {
    auto* target = component.Get();
    if constexpr (std::is_same_v<T, engine::Object>)
        return target && target->ActiveInHierarchy();
    else
        return target && target->GetObject().ActiveInHierarchy();
}

template <typename T>
void SetEnabled(const engine::Ref<T>& component, bool enabled) {
    // The cast selects the base class's SetEnabled, so T must derive from engine::Component.
    if (auto* target = component.Get()) static_cast<engine::Component*>(target)->SetEnabled(enabled);
}

// Changes a copy of the colour and writes it back, so red, green and blue survive.
inline void SetAlpha(engine::Graphic& graphic, float alpha) {
    engine::Color color = graphic.GetColor();
    color.a = alpha;
    graphic.SetColor(color);
}

inline void SetAlpha(const engine::Ref<engine::CanvasGroup>& group, float alpha) {
    if (auto* target = group.Get()) target->m_Alpha = alpha;
}

// A missing group reads as fully transparent.
inline float Alpha(const engine::Ref<engine::CanvasGroup>& group) {
    auto* target = group.Get();
    return target ? target->m_Alpha : 0;
}

}  // namespace hud

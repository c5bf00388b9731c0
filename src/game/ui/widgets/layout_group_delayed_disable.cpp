/*
 * Counts late frames after each arming, then disables the layout components found on its own
 * object. Activation arms the count, and so does a refresh unless m_TriggerOnce is set;
 * OnLateFrame runs it down and hands over to DelayedDisable.
 */
#include "game/ui/widgets/layout_group_delayed_disable.h"

#include "engine/canvas/layout_group.h"
#include "engine/content/templates.h"
#include "engine/scene/object.h"

ENGINE_REGISTER_COMPONENT(cLayoutGroupDelayedDisable)

namespace {
constexpr int kFramesToLayOut = 3;

template <typename T>
bool IsOn(const engine::Ref<T>& ref) {
    const T* component = ref.Get();
    return component && component->Enabled();
}
}  // namespace

void cLayoutGroupDelayedDisable::Describe(engine::Fields<cLayoutGroupDelayedDisable>& fields) {
    fields.Add("m_TriggerOnce", &cLayoutGroupDelayedDisable::m_TriggerOnce);
}

void cLayoutGroupDelayedDisable::OnCreate() {
    m_HorizonalGroup = GetComponent<engine::HorizontalLayoutGroup>();
    m_VerticalGroup = GetComponent<engine::VerticalLayoutGroup>();
    m_ContentSizeFitter = GetComponent<engine::ContentSizeFitter>();
}

void cLayoutGroupDelayedDisable::Rearm() {
    m_FrameDelay = kFramesToLayOut;
    // In the once-only mode just the counter restarts: a group already switched off stays off.
    if (m_TriggerOnce) return;
    m_Triggered = false;
    if (auto* row = m_HorizonalGroup.Get())
        row->SetEnabled(true);
    else if (auto* column = m_VerticalGroup.Get())
        column->SetEnabled(true);
}

void cLayoutGroupDelayedDisable::OnActivate() { Rearm(); }

void cLayoutGroupDelayedDisable::OnRefresh() {
    if (!m_TriggerOnce) Rearm();
}

void cLayoutGroupDelayedDisable::OnLateFrame() {
    if (m_Triggered) return;
    // The count goes 3, 2, 1, 0 with a return each time, so the disabling falls on the fourth late
    // frame after arming.
    if (m_FrameDelay > 0) {
        --m_FrameDelay;
        return;
    }
    // While neither group is enabled m_Triggered stays false, so a group switched on later is
    // still caught here.
    if (IsOn(m_HorizonalGroup) || IsOn(m_VerticalGroup)) DelayedDisable();
}

void cLayoutGroupDelayedDisable::DelayedDisable() {
    if (!GetObject().ActiveInHierarchy()) return;
    if (auto* fitter = m_ContentSizeFitter.Get()) fitter->SetEnabled(false);
    if (auto* row = m_HorizonalGroup.Get())
        row->SetEnabled(false);
    else if (auto* column = m_VerticalGroup.Get())
        column->SetEnabled(false);
    if (m_TriggerOnce) SetEnabled(false);
    m_Triggered = true;
}

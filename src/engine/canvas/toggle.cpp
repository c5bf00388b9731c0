/*
 * Keeps a switch's value, its check mark and its group's one-on rule in step. Clicks and both
 * setters go through Apply, which stores the value, shows or hides the graphic, lets the group
 * turn the others off and then tells the listeners.
 */
#include "engine/canvas/toggle.h"

#include <algorithm>

#include "engine/canvas/graphic.h"
#include "engine/content/templates.h"
#include "engine/scene/object.h"

namespace engine {

void Toggle::Describe(Fields<Toggle>& fields) {
    fields.Extends<Selectable>();
    fields.Add("m_IsOn", &Toggle::m_IsOn);
    fields.Add("m_Graphic", &Toggle::m_Graphic);
    fields.Add("m_Group", &Toggle::m_Group);
}

void Toggle::OnCreate() {
    // A group read from the fields has not been through SetGroup, so the toggle joins it here.
    if (ToggleGroup* group = m_Group.Get()) group->Register(*this);
    ShowGraphic();
}

void Toggle::SetGroup(ToggleGroup* group) {
    if (ToggleGroup* old = m_Group.Get()) old->Unregister(*this);
    m_Group = group;
    if (group) {
        group->Register(*this);
        // A toggle that joins while on wins over the one already on.
        if (m_IsOn) group->NotifyOn(*this);
    }
}

void Toggle::SetIsOn(bool on) { Apply(on, true); }
void Toggle::SetIsOnWithoutNotify(bool on) { Apply(on, false); }

void Toggle::Apply(bool on, bool notify) {
    ToggleGroup* group = m_Group.Get();
    // In a group that must keep one on, the one that is on stays on.
    if (!on && m_IsOn && group && !group->AllowSwitchOff() && group->ActiveToggle() == this) return;
    if (on == m_IsOn) return;
    m_IsOn = on;
    ShowGraphic();
    // The others' listeners hear false before this toggle's hear true. They hear it even when
    // notify is false, which silences this toggle alone.
    if (on && group) group->NotifyOn(*this);
    if (notify) m_OnValueChanged.Invoke(on);
}

void Toggle::ShowGraphic() {
    if (Graphic* graphic = m_Graphic.Get()) graphic->SetEnabled(m_IsOn);
}

void Toggle::OnPointerClick(const PointerEvent&) {
    if (IsInteractable()) SetIsOn(!m_IsOn);
}

void ToggleGroup::Describe(Fields<ToggleGroup>& fields) {
    fields.Add("m_AllowSwitchOff", &ToggleGroup::m_AllowSwitchOff);
}

Toggle* ToggleGroup::ActiveToggle() const {
    for (const Ref<Toggle>& toggle : m_Toggles)
        if (Toggle* live = toggle.Get(); live && live->IsOn()) return live;
    return nullptr;
}

void ToggleGroup::NotifyOn(Toggle& toggle) {
    // Walks a copy, because a listener may add or remove toggles during the loop.
    for (const Ref<Toggle>& other : std::vector<Ref<Toggle>>(m_Toggles)) {
        Toggle* live = other.Get();
        if (!live || live == &toggle || !live->IsOn()) continue;
        // Set directly, since Apply could refuse to turn off the group's active toggle.
        live->m_IsOn = false;
        live->ShowGraphic();
        live->m_OnValueChanged.Invoke(false);
    }
}

void ToggleGroup::Register(Toggle& toggle) {
    std::erase_if(m_Toggles, [](const Ref<Toggle>& entry) { return !entry; });
    if (std::find(m_Toggles.begin(), m_Toggles.end(), Ref<Toggle>(toggle)) == m_Toggles.end())
        m_Toggles.emplace_back(toggle);
}

void ToggleGroup::Unregister(Toggle& toggle) { std::erase(m_Toggles, Ref<Toggle>(toggle)); }

ENGINE_REGISTER_COMPONENT(Toggle)
ENGINE_REGISTER_COMPONENT(ToggleGroup)

}  // namespace engine

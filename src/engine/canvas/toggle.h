// An on/off switch, and a group in which at most one is on. Value-changed
// listeners hear only real changes: setting the value it already has says
// nothing. The graphic (a check mark) is shown while it is on.
#pragma once

#include <vector>

#include "engine/canvas/listeners.h"
#include "engine/canvas/selectable.h"
#include "engine/scene/ref.h"

namespace engine {

class Graphic;
class ToggleGroup;

class Toggle : public Selectable {
    ENGINE_COMPONENT(Toggle)
public:
    static void Describe(Fields<Toggle>& fields);

    bool IsOn() const { return m_IsOn; }
    void SetIsOn(bool on);
    // Without telling the listeners (restoring saved settings).
    void SetIsOnWithoutNotify(bool on);
    Listeners<bool>& OnValueChanged() { return m_OnValueChanged; }
    ToggleGroup* Group() const { return m_Group.Get(); }
    void SetGroup(ToggleGroup* group);

    void OnPointerClick(const PointerEvent&) override;

private:
    friend class ToggleGroup;
    void OnCreate() override;
    void Apply(bool on, bool notify);
    void ShowGraphic();

    bool m_IsOn = false;
    Ref<Graphic> m_Graphic;
    Ref<ToggleGroup> m_Group;
    Listeners<bool> m_OnValueChanged;
};

class ToggleGroup : public Component {
    ENGINE_COMPONENT(ToggleGroup)
public:
    static void Describe(Fields<ToggleGroup>& fields);

    bool AllowSwitchOff() const { return m_AllowSwitchOff; }
    // The toggle that is on, or null.
    Toggle* ActiveToggle() const;
    // Turns the others off when one turns on.
    void NotifyOn(Toggle& toggle);
    void Register(Toggle& toggle);
    void Unregister(Toggle& toggle);

private:
    bool m_AllowSwitchOff = false;
    std::vector<Ref<Toggle>> m_Toggles;
};

}  // namespace engine

// Lets a row or column lay its children out for three frames and then
// switches the group (and its size fitter) off, so a page that does not
// change its layout pays nothing for it while it is up.
#pragma once

#include "engine/content/fields.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "game/ui/pages/page_interfaces.h"

namespace engine {
class ContentSizeFitter;
class HorizontalLayoutGroup;
class VerticalLayoutGroup;
}  // namespace engine

class cLayoutGroupDelayedDisable : public engine::Component, public IRefresh {
    ENGINE_COMPONENT(cLayoutGroupDelayedDisable)
public:
    static void Describe(engine::Fields<cLayoutGroupDelayedDisable>& fields);

    void OnRefresh() override;
    void DelayedDisable();

    bool m_TriggerOnce = true;
    engine::Ref<engine::HorizontalLayoutGroup> m_HorizonalGroup;
    engine::Ref<engine::VerticalLayoutGroup> m_VerticalGroup;
    engine::Ref<engine::ContentSizeFitter> m_ContentSizeFitter;
    bool m_Triggered = false;
    int m_FrameDelay = 0;

private:
    void OnCreate() override;
    void OnActivate() override;
    void OnLateFrame() override;
    void Rearm();
};

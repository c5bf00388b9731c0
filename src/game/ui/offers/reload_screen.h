// The reload minigame: a needle sweeps a bar while play goes on, and a tap
// inside the early (perfect) window or later (good) gives a bigger magazine
// than waiting for the automatic reload at the end of the sweep.
#pragma once

#include "engine/base/curve.h"
#include "engine/content/fields.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "game/ui/pages/page_interfaces.h"

namespace engine {
class CanvasGroup;
class Image;
class Object;
class RectTransform;
class Text;
}  // namespace engine

class cReloadScreen : public engine::Component, public IShowUI {
    ENGINE_COMPONENT(cReloadScreen)
public:
    ENGINE_NESTED_ENUM(eReload, NONE, AUTOMATIC, GOOD, PERFECT)
    static void Describe(engine::Fields<cReloadScreen>& fields);

    void OnStartShowing() override;
    void OnHide() override {}
    void HidePage();
    bool WasPressed() const;
    // What a tap at needle position `a` gives, for a perfect window `perfect`.
    static eReload Judge(float a, float perfect) { return a <= perfect ? eReload::PERFECT : eReload::GOOD; }

    engine::Curve m_NeedlePosition;
    engine::Ref<engine::CanvasGroup> m_PopupBackground;
    engine::Ref<engine::Object> m_PerfectPopup;
    engine::Ref<engine::Text> m_PerfectAmmoText;
    engine::Ref<engine::Object> m_GoodPopup;
    engine::Ref<engine::Text> m_GoodAmmoText;
    engine::Ref<engine::Text> m_TimerText;
    engine::Ref<engine::RectTransform> m_TotalArea;
    engine::Ref<engine::Image> m_PerfectArea, m_GoodArea, m_FailedArea;
    engine::Ref<engine::RectTransform> m_Marker;
    engine::Ref<engine::Object> m_ReloadPressedFX;
    float m_Timer = 0;  // s left
    float m_PerfectAreaSize = 0;
    bool m_Pressed = false;
    int m_SoundID = -1;
    eReload m_LastReload = eReload::NONE;

private:
    void OnCreate() override;
    void OnFrame() override;
    void Decide(eReload reload);
};

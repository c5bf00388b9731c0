// A marker at the HUD's edge that points at an enemy or pickup outside the
// view. The HUD's marker pool binds it to one target; once the target is gone
// it hands itself back.
#pragma once

#include <string>

#include "engine/base/math.h"
#include "engine/content/fields.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "game/ui/hud/offscreen_extents.h"

namespace engine {
class Image;
class RectTransform;
}  // namespace engine
class IOffscreenIndicator;

class cOffscreenIndicatorUI : public engine::Component {
    ENGINE_COMPONENT(cOffscreenIndicatorUI)
public:
    static void Describe(engine::Fields<cOffscreenIndicatorUI>& fields);
    static constexpr int kOrder = 100;  // late frames after the HUD's own work

    using sExtents = sOffscreenExtents;

    static constexpr float m_FadeOutRange = 0.02f;

    void Initialise(engine::RectTransform* rootTransformRect, IOffscreenIndicator* target);
    void SetSpriteAlpha(float alpha);
    // One late-frame step with the target already at viewport point v; the
    // camera projection is done by the caller.
    void Place(engine::Vec2 viewport);

    IOffscreenIndicator* Target() const;  // null once the target is destroyed
    float SpriteAlpha() const { return m_SpriteAlpha; }
    const sExtents& Extents() const { return m_Extents; }
    const sExtents& ExtentsFadeOut() const { return m_ExtentsFadeOut; }

    engine::Ref<engine::Image> m_Icon;
    std::string m_Positive, m_Negative;  // sprite names: friendly, hostile

private:
    void OnCreate() override;
    void OnLateFrame() override;

    // The target is a component implementing IOffscreenIndicator, held
    // weakly: it may be destroyed while the HUD is hidden.
    engine::Ref<engine::Component> m_Target;
    engine::Ref<engine::RectTransform> m_RootTransformRect;
    float m_SpriteAlpha = 1;
    float m_SpritePreviousAlpha = 0;
    sExtents m_Extents;
    sExtents m_ExtentsFadeOut;
    float m_MaxBarHeight = 0;  // kept for scene data; unused
};

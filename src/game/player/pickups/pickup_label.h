// The "+N" over a pickup. The world has no text of its own, so the figure is
// a HUD text placed each frame over its pickup, as the offscreen markers are;
// once the pickup is collected it floats up and fades, and it hides whenever
// its pickup is gone or behind the camera. Labels are kept for reuse under
// the HUD's markers.
#pragma once

#include <string>

#include "engine/content/fields.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class RectTransform;
class Text;
}  // namespace engine
class cPickup;

class cPickupLabel : public engine::Component {
    ENGINE_COMPONENT(cPickupLabel)
public:
    static void Describe(engine::Fields<cPickupLabel>& fields);

    // A free label on the gameplay HUD, made when none is free; null without
    // a HUD.
    static cPickupLabel* Take();

    void Show(cPickup& pickup, const std::string& text);
    void Collected();
    void Hide();
    bool Free() const { return !m_Pickup; }

    engine::Ref<engine::Text> m_Text;
    engine::Ref<engine::RectTransform> m_Rect;
    float m_Lift = 90;   // screen pixels above the pickup
    float m_Rise = 160;  // screen pixels it floats up once collected
    float m_FadeSeconds = 0.8f;

private:
    void OnFrame() override;
    void Place();

    engine::Ref<cPickup> m_Pickup;
    float m_FadeTimer = -1;  // below 0 while the pickup is still to collect
};

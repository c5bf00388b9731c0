// Starts the very first level with a tap anywhere that lands on no button
// of the listed pages and outside the top and bottom sixteenth of the
// screen. The game manager enables it only while that level waits.
#pragma once

#include <vector>

#include "engine/base/math.h"
#include "engine/content/fields.h"
#include "engine/scene/component.h"
#include "game/ui/pages/page.h"

namespace engine {
class RectTransform;
}

class cTapToPlay : public engine::Component {
    ENGINE_COMPONENT(cTapToPlay)
public:
    static void Describe(engine::Fields<cTapToPlay>& fields);

    // Pixels, y up from the bottom edge.
    bool CheckInput(engine::Vec2 inputPos);
    // One frame of dt seconds; the engine's frame calls it.
    void Step(float dt);

    cPage::ePage m_PageWithButtons = cPage::ePage::NOT_SET;
    std::vector<cPage::ePage> m_BlockingPages;
    std::vector<engine::RectTransform*> m_ButtonRect;
    float m_Timer = 0;  // s; never reset

private:
    void OnCreate() override { SetEnabled(false); }  // the game manager switches it on
    void OnFrame() override;
};

// The title page: the chapter label, the play prompt with its hand, and the
// incremental upgrade cards. With a tap or hold method, a press anywhere
// outside its buttons and the screen's edge bands starts loading the level.
#pragma once

#include <vector>

#include "engine/base/math.h"
#include "engine/content/fields.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "game/ui/pages/page_interfaces.h"

namespace engine {
class RectTransform;
class Text;
}  // namespace engine
class cIncrementalUpgradeCard;
class cUIHand;

class cTitleScreen : public engine::Component, public IAwake {
    ENGINE_COMPONENT(cTitleScreen)
public:
    ENGINE_NESTED_ENUM(ePlayMethod, PLAY_BUTTON = 0, TAP_TO_PLAY = 1, HOLD_HORIZONTAL = 2, HOLD_INFINITE = 3)

    static void Describe(engine::Fields<cTitleScreen>& fields);

    void OnAwake() override;
    bool CheckInput(engine::Vec2 inputPos);
    void RefreshIncrementalUpgradeCards();
    void Step(float dt);

    // "Chapter 01": the chapter index plus one, at least two digits.
    static std::string ChapterLabel(const std::string& chapterWord, int chapterIndex);

    ePlayMethod m_PlayMethod = ePlayMethod::PLAY_BUTTON;
    engine::Ref<engine::Object> m_PlayButton;
    engine::Ref<engine::Text> m_PlayText;
    engine::Ref<engine::Text> m_LevelText;
    engine::Ref<cUIHand> m_HandAnimator;
    engine::Ref<engine::Object> m_HandTrail;
    std::vector<engine::RectTransform*> m_ButtonRect;
    bool m_ButtonRectTaken = false;
    float m_Timer = 0;  // s since the page was switched on
    std::vector<engine::Ref<cIncrementalUpgradeCard>> m_IncrementalButtons;
    static inline bool m_FirstRun = true;

private:
    void OnActivate() override;
    void OnFrame() override;
};

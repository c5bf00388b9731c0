// Two text animators: a label that pulses its alpha (cTextFlash) and a
// typewriter that reveals one more character each frame.
#pragma once

#include "engine/base/math.h"
#include "engine/content/fields.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class Text;
}

class cTextFlash : public engine::Component {
    ENGINE_COMPONENT(cTextFlash)
public:
    static void Describe(engine::Fields<cTextFlash>& fields);
    void Step(float dt);

    float m_Speed = 1;
    engine::Ref<engine::Text> m_FlashingText;
    float m_Timer = 0.5f;
    engine::Color m_Color{1, 1, 1, 1};

private:
    void OnCreate() override;
    void OnActivate() override;
    void OnDeactivate() override;
    void OnFrame() override;
};

class TextTypewriterEffect : public engine::Component {
    ENGINE_COMPONENT(TextTypewriterEffect)
public:
    static void Describe(engine::Fields<TextTypewriterEffect>& fields);
    void Step();

    engine::Ref<engine::Text> textField;
    int textLength = 0;

private:
    void OnCreate() override;
    void OnActivate() override;
    void OnFrame() override;
};

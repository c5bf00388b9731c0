#include "game/ui/animators/text_effects.h"

#include <cmath>

#include "engine/canvas/text.h"
#include "engine/content/templates.h"
#include "engine/scene/time.h"

ENGINE_REGISTER_COMPONENT(cTextFlash)
ENGINE_REGISTER_COMPONENT(TextTypewriterEffect)

void cTextFlash::Describe(engine::Fields<cTextFlash>& fields) {
    fields.Add("m_Speed", &cTextFlash::m_Speed);
    fields.Add("m_FlashingText", &cTextFlash::m_FlashingText);
}

void cTextFlash::OnCreate() {
    if (!m_FlashingText) m_FlashingText = GetComponent<engine::Text>();
    if (auto* text = m_FlashingText.Get()) m_Color = text->GetColor();
}

void cTextFlash::OnActivate() { m_Timer = 0.5f; }

// The label keeps its colour with the last alpha: a flash switched off in a
// dim moment leaves it dim.
void cTextFlash::OnDeactivate() {
    if (auto* text = m_FlashingText.Get()) text->SetColor(m_Color);
}

void cTextFlash::OnFrame() { Step(engine::Time::Delta()); }

void cTextFlash::Step(float dt) {
    m_Timer += dt * m_Speed;
    if (m_Timer > 1) m_Timer -= 1;
    m_Color.a = std::fabs(std::sin(3.14159265f * m_Timer));
    if (auto* text = m_FlashingText.Get()) text->SetColor(m_Color);
}

void TextTypewriterEffect::Describe(engine::Fields<TextTypewriterEffect>& fields) {
    fields.Add("textField", &TextTypewriterEffect::textField);
}

void TextTypewriterEffect::OnCreate() {
    if (!textField) textField = GetComponent<engine::Text>();
    if (auto* text = textField.Get()) text->SetVisibleCharacters(0);
}

void TextTypewriterEffect::OnActivate() {
    engine::Text* text = textField.Get();
    if (!text) return;
    // Counted in text units, markup included, so a label with tags keeps
    // running a few frames after its last visible character.
    textLength = int(text->GetText().size());
    text->SetVisibleCharacters(0);
}

void TextTypewriterEffect::OnFrame() { Step(); }

void TextTypewriterEffect::Step() {
    engine::Text* text = textField.Get();
    if (!text) return;
    const int visible = text->VisibleCharacters() + 1;
    text->SetVisibleCharacters(visible);
    if (visible >= textLength) SetEnabled(false);
}

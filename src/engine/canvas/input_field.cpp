/*
 * Keeps the edited string in m_Text and pushes it to the text element through Show when the value,
 * the focus or the caret's phase changes. On each focused frame the input state goes to Type,
 * which edits by code point and passes the result to SetValue, where the limit is enforced and
 * listeners are told. Focus and EndEdit bracket an edit and keep the event system's focus in step.
 */
#include "engine/canvas/input_field.h"

#include <cmath>

#include "engine/canvas/canvas_system.h"
#include "engine/canvas/event_system.h"
#include "engine/canvas/text.h"
#include "engine/content/templates.h"
#include "engine/platform/input.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"
#include "engine/text/utf8.h"

namespace engine {

namespace {
constexpr float kBlinkPeriod = 1.0f;  // seconds of unscaled time
}

void InputField::Describe(Fields<InputField>& fields) {
    fields.Extends<Selectable>();
    fields.Add("m_Text", &InputField::m_Text);
    fields.Add("m_CharacterLimit", &InputField::m_CharacterLimit);
    fields.Add("m_TextComponent", &InputField::m_TextComponent);
    fields.Add("m_Placeholder", &InputField::m_Placeholder);
}

void InputField::SetValue(std::string text) {
    std::u32string codes = DecodeUtf8(text);
    // The limit counts code points, not bytes, so the cut cannot split a UTF-8 sequence.
    if (m_CharacterLimit > 0 && int(codes.size()) > m_CharacterLimit) codes.resize(size_t(m_CharacterLimit));
    text = EncodeUtf8(codes);
    // Setting the same text again neither redraws nor notifies.
    if (text == m_Text) return;
    m_Text = std::move(text);
    Show();
    m_OnValueChanged.Invoke(m_Text);
}

void InputField::Focus() {
    if (!IsInteractable() || m_Focused) return;
    m_Focused = true;
    m_Blink = 0;
    CanvasSystem::Of(World::Current()).Events().SetFocus(this);
    Show();
}

void InputField::EndEdit() {
    if (!m_Focused) return;
    // Cleared before anything is called, so a nested EndEdit, for instance through OnDeselect,
    // returns at once and m_OnEndEdit fires once per edit.
    m_Focused = false;
    CanvasSystem::Of(World::Current()).Events().SetFocus(nullptr);
    Show();
    m_OnEndEdit.Invoke(m_Text);
}

void InputField::OnDeactivate() {
    Selectable::OnDeactivate();
    EndEdit();
}

void InputField::Type(const std::string& typed, bool backspace, bool enter) {
    if (!m_Focused) return;
    std::u32string codes = DecodeUtf8(m_Text);
    // Backspace acts before the frame's typed text: "ab" with backspace and "c" gives "ac".
    if (backspace && !codes.empty()) codes.pop_back();
    for (char32_t code : DecodeUtf8(typed)) {
        if (code < 0x20 || code == 0x7F) continue;  // control characters never enter a one-line field
        if (m_CharacterLimit > 0 && int(codes.size()) >= m_CharacterLimit) break;
        codes.push_back(code);
    }
    SetValue(EncodeUtf8(codes));
    if (enter) EndEdit();
}

void InputField::OnFrame() {
    if (!m_Focused) return;
    Type(input::TextTyped(), input::GetKeyDown("backspace"), input::GetKeyDown("return"));
    const bool wasOn = std::fmod(m_Blink, kBlinkPeriod) < kBlinkPeriod * 0.5f;
    m_Blink += Time::UnscaledDelta();
    // Refreshes the text only when the caret's half period flips, as when m_Blink goes from 0.49
    // to 0.51.
    if (wasOn != (std::fmod(m_Blink, kBlinkPeriod) < kBlinkPeriod * 0.5f)) Show();
}

void InputField::Show() {
    const bool caret = m_Focused && std::fmod(m_Blink, kBlinkPeriod) < kBlinkPeriod * 0.5f;
    if (Text* text = m_TextComponent.Get()) {
        text->SetRichText(false);  // what was typed shows as typed, angle brackets and all
        text->SetText(caret ? m_Text + "|" : m_Text);
    }
    // The placeholder hides as soon as the field is focused, even while the value is still empty.
    if (Graphic* placeholder = m_Placeholder.Get()) placeholder->SetEnabled(m_Text.empty() && !m_Focused);
}

ENGINE_REGISTER_COMPONENT(InputField)

}  // namespace engine

// A one-line text box: a tap focuses it, typed UTF-8 text is appended (up
// to a limit of characters), backspace takes back one character, return or
// a tap elsewhere ends editing. The text element shows the value with a
// blinking caret while focused; the placeholder shows while it is empty.
#pragma once

#include <string>

#include "engine/canvas/listeners.h"
#include "engine/canvas/selectable.h"
#include "engine/scene/ref.h"

namespace engine {

class Text;
class Graphic;

class InputField : public Selectable {
    ENGINE_COMPONENT(InputField)
public:
    static void Describe(Fields<InputField>& fields);

    const std::string& Value() const { return m_Text; }
    void SetValue(std::string text);
    bool IsFocused() const { return m_Focused; }
    void Focus();
    void EndEdit();
    Listeners<const std::string&>& OnValueChanged() { return m_OnValueChanged; }
    Listeners<const std::string&>& OnEndEdit() { return m_OnEndEdit; }

    // Applies one frame's typing (the frame call passes the input's state).
    void Type(const std::string& typed, bool backspace, bool enter);

    void OnPointerClick(const PointerEvent&) override { Focus(); }
    void OnDeselect() override { EndEdit(); }

private:
    void OnActivate() override { Show(); }
    void OnDeactivate() override;
    void OnFrame() override;
    void Show();

    std::string m_Text;
    int m_CharacterLimit = 0;  // 0: no limit
    Ref<Text> m_TextComponent;
    Ref<Graphic> m_Placeholder;
    bool m_Focused = false;
    float m_Blink = 0;
    Listeners<const std::string&> m_OnValueChanged;
    Listeners<const std::string&> m_OnEndEdit;
};

}  // namespace engine

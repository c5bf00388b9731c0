// A text element: the string (with the interface's rich tags unless plain),
// laid out in the element's rectangle by the text engine with wrapping,
// alignment, auto-size, an outline and a visible-character count. Sizes are
// reference pixels; glyphs are rasterised at the screen's own size, so they
// stay sharp on any phone. The layout is built again only when something
// that shapes it changes.
#pragma once

#include <string>

#include "engine/canvas/graphic.h"
#include "engine/content/enum_info.h"
#include "engine/text/text_layout.h"

namespace engine {

class Text : public Graphic {
    ENGINE_COMPONENT(Text)
public:
    ENGINE_NESTED_ENUM(eAlign, Left, Center, Right)
    ENGINE_NESTED_ENUM(eVerticalAlign, Top, Middle, Bottom)
    static void Describe(Fields<Text>& fields);

    const std::string& GetText() const { return m_Text; }
    void SetText(std::string text) { m_Text = std::move(text); }
    float FontSize() const { return m_FontSize; }
    void SetRichText(bool rich) { m_RichText = rich; }
    // Auto-size fits the text between the two sizes (reference pixels).
    void SetAutoSize(bool on, float minSize, float maxSize) {
        m_AutoSize = on;
        m_MinSize = minSize;
        m_MaxSize = maxSize;
    }
    bool AutoSize() const { return m_AutoSize; }
    void SetAlign(eAlign align) { m_Align = align; }
    int VisibleCharacters() const { return m_VisibleCharacters; }
    void SetVisibleCharacters(int count) { m_VisibleCharacters = count; }
    void SetOutline(float width, const Color& color) {
        m_OutlineWidth = width;
        m_OutlineColor = color;
    }

    // The laid-out text at the current settings (reference pixels).
    const TextMesh& Mesh();
    // Width unwrapped and height as wrapped, for layout and fitters.
    Vec2 PreferredSize();

    void Emit(UiDraw& draw) override;

private:
    TextSettings Settings(float scale, Vec2 box) const;
    void Rebuild(float scale, bool draw);

    std::string m_Text;
    float m_FontSize = 36;
    bool m_AutoSize = false;
    float m_MinSize = 18;
    float m_MaxSize = 72;
    eAlign m_Align = eAlign::Left;
    eVerticalAlign m_VerticalAlign = eVerticalAlign::Top;
    bool m_Wrap = true;
    bool m_RichText = true;
    float m_LineSpacing = 0;  // ems added between lines
    int m_VisibleCharacters = -1;
    float m_OutlineWidth = 0;  // reference pixels
    Color m_OutlineColor{0.043f, 0.075f, 0.133f, 1};
    std::string m_Language;

    TextMesh m_Mesh;
    std::string m_BuiltText;
    TextSettings m_BuiltSettings;
    float m_BuiltScale = 1;
    uint32_t m_BuiltGeneration = ~0u;
    bool m_BuiltForDrawing = false;
    bool m_Built = false;
};

}  // namespace engine

/*
 * Turns a string and its settings into a mesh of glyph and icon quads, keeps that mesh between
 * frames, and hands the quads to the canvas. Measuring and drawing both go through Rebuild, which
 * compares its inputs with those of the last build and lays the text out again when one differs.
 * Layout works in lengths multiplied by the canvas scale, and Emit and PreferredSize divide by
 * that scale again.
 */
#include "engine/canvas/text.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_system.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/sprite_atlas.h"
#include "engine/content/templates.h"
#include "engine/scene/object.h"
#include "engine/text/text_system.h"

namespace engine {

namespace {
// A setting missing from this comparison could change without the text being laid out again, so a
// new field of TextSettings that affects the result belongs here too.
bool SameSettings(const TextSettings& a, const TextSettings& b) {
    return a.fontSize == b.fontSize && a.autoSize == b.autoSize && a.minSize == b.minSize && a.maxSize == b.maxSize &&
           a.box == b.box && a.align == b.align && a.verticalAlign == b.verticalAlign && a.wrap == b.wrap &&
           a.lineSpacing == b.lineSpacing && a.visibleCharacters == b.visibleCharacters && a.color == b.color &&
           a.outlineWidth == b.outlineWidth && a.outlineColor == b.outlineColor && a.richText == b.richText &&
           a.rightToLeft == b.rightToLeft && a.language == b.language;
}
}  // namespace

void Text::Describe(Fields<Text>& fields) {
    fields.Extends<Graphic>();
    fields.Add("m_Text", &Text::m_Text);
    fields.Add("m_FontSize", &Text::m_FontSize);
    fields.Add("m_AutoSize", &Text::m_AutoSize);
    fields.Add("m_MinSize", &Text::m_MinSize);
    fields.Add("m_MaxSize", &Text::m_MaxSize);
    fields.Add("m_Align", &Text::m_Align);
    fields.Add("m_VerticalAlign", &Text::m_VerticalAlign);
    fields.Add("m_Wrap", &Text::m_Wrap);
    fields.Add("m_RichText", &Text::m_RichText);
    fields.Add("m_LineSpacing", &Text::m_LineSpacing);
    fields.Add("m_VisibleCharacters", &Text::m_VisibleCharacters);
    fields.Add("m_OutlineWidth", &Text::m_OutlineWidth);
    fields.Add("m_OutlineColor", &Text::m_OutlineColor);
    fields.Add("m_Language", &Text::m_Language);
}

// Lengths are multiplied by the scale: size 36 in a box 100 wide, at scale 2, is laid out as 72 in
// 200. Line spacing is in ems, so it follows the font size and is passed on as it is.
TextSettings Text::Settings(float scale, Vec2 box) const {
    TextSettings settings;
    settings.fontSize = m_FontSize * scale;
    settings.autoSize = m_AutoSize;
    settings.minSize = m_MinSize * scale;
    settings.maxSize = m_MaxSize * scale;
    settings.box = box * scale;
    settings.align = TextAlign(int(m_Align));
    settings.verticalAlign = TextVerticalAlign(int(m_VerticalAlign));
    settings.wrap = m_Wrap;
    settings.lineSpacing = m_LineSpacing;
    settings.visibleCharacters = m_VisibleCharacters;
    settings.color = m_Color;
    settings.outlineWidth = m_OutlineWidth * scale;
    settings.outlineColor = m_OutlineColor;
    settings.richText = m_RichText;
    settings.language = m_Language;
    return settings;
}

void Text::Rebuild(float scale, bool draw) {
    CanvasSystem& system = CanvasSystem::Of(World::Current());
    const RectTransform* rect = Rect();
    const TextSettings settings = Settings(scale, rect ? rect->Size() : Vec2(0, 0));
    TextSystem& texts = system.Texts();
    const uint32_t generation = texts.Atlas().Generation();
    // A mesh built for drawing also serves for measuring, but not the other way round. The atlas
    // generation counts because the quads hold page numbers and texture coordinates.
    const bool fresh = m_Built && m_BuiltText == m_Text && SameSettings(settings, m_BuiltSettings) &&
                       m_BuiltScale == scale && m_BuiltGeneration == generation && (m_BuiltForDrawing || !draw);
    if (fresh) return;
    m_Mesh = draw ? texts.Build(m_Text, settings) : texts.Measure(m_Text, settings);
    m_BuiltText = m_Text;
    m_BuiltSettings = settings;
    m_BuiltScale = scale;
    m_BuiltGeneration = generation;
    m_BuiltForDrawing = draw;
    m_Built = true;
}

const TextMesh& Text::Mesh() {
    const RectTransform* rect = Rect();
    const Canvas* canvas = rect ? rect->RootCanvas() : nullptr;
    // Asking for the same kind of mesh as last time keeps a size query from replacing a drawable
    // mesh with a measured one, which Emit would then have to build again.
    Rebuild(canvas ? canvas->ScaleFactor() : 1.0f, m_BuiltForDrawing);
    return m_Mesh;
}

Vec2 Text::PreferredSize() {
    const TextMesh& mesh = Mesh();
    return mesh.preferred / m_BuiltScale;
}

void Text::Emit(UiDraw& draw) {
    const RectTransform* rect = Rect();
    if (!rect || !draw.system) return;
    Rebuild(draw.scale, true);
    const Vec2 origin = rect->Rect().min;
    const float toLocal = 1.0f / m_BuiltScale;
    for (const TextSpriteQuad& icon : m_Mesh.sprites) {
        // The mesh keeps the icon's name, not its sprite, since sprites may be dropped between
        // frames. An icon without a sprite is skipped and the rest still draws.
        const Sprite* sprite = draw.system->Sprites().FindInline(icon.name);
        if (!sprite) continue;
        AddQuad(draw, origin + icon.min * toLocal, origin + icon.max * toLocal, sprite->uvRect, sprite->texture,
                icon.color);
    }
    for (const TextQuad& glyph : m_Mesh.quads) {
        const Texture* page = draw.system->GlyphPage(glyph.page);
        AddQuad(draw, origin + glyph.min * toLocal, origin + glyph.max * toLocal,
                {glyph.uvMin.x, glyph.uvMin.y, glyph.uvMax.x, glyph.uvMax.y}, page, glyph.color);
    }
}

ENGINE_REGISTER_COMPONENT(Text)

}  // namespace engine

// Something an interface element draws: a colour, whether touches stop on
// it, and the quads it adds to the frame. The canvas walks its tree in
// sibling order and asks each enabled graphic to emit into a UiDraw, which
// carries what the objects above decided: the clip rectangle, the fade,
// and the offset and tint of a pressed button.
#pragma once

#include "engine/base/math.h"
#include "engine/render/draw_list.h"
#include "engine/scene/component.h"

namespace engine {

template <typename T>
class Fields;
class CanvasSystem;
class RectTransform;
class Texture;

struct UiDraw {
    DrawList* list = nullptr;
    CanvasSystem* system = nullptr;
    bool clipped = false;
    Vec2 clipMin{0, 0}, clipMax{0, 0};  // screen pixels
    float alpha = 1;
    Color tint{1, 1, 1, 1};
    Vec2 offset{0, 0};  // screen pixels
    float scale = 1;    // screen pixels per reference pixel
    // Where models below the nearest rectangle are scaled from: their sizes
    // are authored in reference pixels, like the rest of the page.
    Vec3 modelOrigin{0, 0, 0};
    Vec2 screen{0, 0};  // the target's size in pixels

    PixelRect Clip() const;
    // Multiplies a colour by the tint and the fade.
    Color Shade(const Color& color) const;
    // False when the screen-space box lies wholly outside the clip.
    bool Visible(Vec2 min, Vec2 max) const;
    // True when the quad (screen corners in order around it) covers the
    // whole screen and the clip cuts none of it away.
    bool CoversScreen(const Vec2 corners[4]) const;
};

class Graphic : public Component {
    ENGINE_COMPONENT(Graphic)
public:
    static void Describe(Fields<Graphic>& fields);

    const Color& GetColor() const { return m_Color; }
    void SetColor(const Color& color) { m_Color = color; }
    bool RaycastTarget() const { return m_RaycastTarget; }
    void SetRaycastTarget(bool on) { m_RaycastTarget = on; }

    RectTransform* Rect() const;
    virtual void Emit(UiDraw& draw) = 0;

protected:
    // A quad of this element's local space (y up) with uv u0, v0 (top), u1, v1.
    // `opaque`: every texel it samples has full alpha (or it has no texture),
    // so when it is also unfaded and covers the screen, nothing drawn before
    // it can show and the frame leaves that out.
    void AddQuad(UiDraw& draw, Vec2 min, Vec2 max, Vec4 uv, const Texture* texture, const Color& color,
                 bool opaque = false) const;
    // Any four local corners (bottom-left, bottom-right, top-right, top-left).
    void AddCorners(UiDraw& draw, const Vec2 local[4], const Vec2 uv[4], const Texture* texture, const Color& color,
                    bool opaque = false) const;

    Color m_Color{1, 1, 1, 1};
    bool m_RaycastTarget = true;
};

}  // namespace engine

#include "engine/canvas/graphic.h"

#include <algorithm>
#include <cmath>

#include "engine/canvas/rect_transform.h"
#include "engine/content/fields.h"
#include "engine/scene/object.h"

namespace engine {

PixelRect UiDraw::Clip() const {
    if (!clipped) return {};
    const int x = int(std::floor(clipMin.x)), y = int(std::floor(clipMin.y));
    const int right = int(std::ceil(clipMax.x)), top = int(std::ceil(clipMax.y));
    // A clip that shuts everything out is kept one pixel wide and never empty,
    // since an empty rectangle means no clipping at all.
    return {x, y, std::max(right - x, 1), std::max(top - y, 1)};
}

Color UiDraw::Shade(const Color& color) const {
    return {color.r * tint.r, color.g * tint.g, color.b * tint.b, color.a * tint.a * alpha};
}

bool UiDraw::Visible(Vec2 min, Vec2 max) const {
    if (!clipped) return true;
    return max.x > clipMin.x && max.y > clipMin.y && min.x < clipMax.x && min.y < clipMax.y;
}

bool UiDraw::CoversScreen(const Vec2 corners[4]) const {
    if (screen.x <= 0 || screen.y <= 0) return false;
    if (clipped && (clipMin.x > 0 || clipMin.y > 0 || clipMax.x < screen.x || clipMax.y < screen.y)) return false;
    // A convex quad holds the whole screen when it holds the screen's four
    // corners: each lies on the inner side of every edge. The winding may run
    // either way (a mirrored element), but it must run the same way for all.
    const Vec2 points[4] = {{0, 0}, {screen.x, 0}, screen, {0, screen.y}};
    for (const Vec2& point : points) {
        int sides = 0;
        for (int i = 0; i < 4; ++i) {
            const Vec2 edge = corners[(i + 1) % 4] - corners[i];
            const Vec2 to = point - corners[i];
            const float cross = edge.x * to.y - edge.y * to.x;
            if (cross > 0) sides |= 1;
            if (cross < 0) sides |= 2;
        }
        if (sides == 3) return false;
    }
    // A quad folded flat (all corners on one line) has no inside.
    const Vec2 a = corners[2] - corners[0], b = corners[3] - corners[1];
    return std::abs(a.x * b.y - a.y * b.x) > 0;
}

void Graphic::Describe(Fields<Graphic>& fields) {
    fields.Add("m_Color", &Graphic::m_Color);
    fields.Add("m_RaycastTarget", &Graphic::m_RaycastTarget);
}

RectTransform* Graphic::Rect() const { return GetComponent<RectTransform>(); }

void Graphic::AddQuad(UiDraw& draw, Vec2 min, Vec2 max, Vec4 uv, const Texture* texture, const Color& color,
                      bool opaque) const {
    const Vec2 local[4] = {min, {max.x, min.y}, max, {min.x, max.y}};
    const Vec2 uvs[4] = {{uv.x, uv.w}, {uv.z, uv.w}, {uv.z, uv.y}, {uv.x, uv.y}};
    AddCorners(draw, local, uvs, texture, color, opaque);
}

void Graphic::AddCorners(UiDraw& draw, const Vec2 local[4], const Vec2 uv[4], const Texture* texture,
                         const Color& color, bool opaque) const {
    if (!draw.list) return;
    const Mat4& world = GetTransform().LocalToWorld();
    UiQuad quad;
    quad.texture = texture;
    Vec2 low(1e30f), high(-1e30f);
    for (int i = 0; i < 4; ++i) {
        quad.corners[i] = Vec2(world * Vec4(local[i], 0, 1)) + draw.offset;
        low = glm::min(low, quad.corners[i]);
        high = glm::max(high, quad.corners[i]);
    }
    if (!draw.Visible(low, high)) return;  // culled: nothing of it would show
    // The draw list takes one uv rectangle; quads here are never rotated in uv.
    quad.uvRect = {uv[3].x, uv[3].y, uv[1].x, uv[1].y};
    quad.color = draw.Shade(color);
    if (quad.color.a <= 0) return;
    if (opaque && quad.color.a >= 1 && draw.CoversScreen(quad.corners)) draw.list->HideBelow();
    draw.list->AddQuad(quad, draw.Clip());
}

}  // namespace engine

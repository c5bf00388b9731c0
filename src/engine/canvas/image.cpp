/*
 * Turns an element's rectangle into textured or plain quads. Emit looks up the shown sprite,
 * settles the box to fill, then either hands over to EmitRadial or builds a list of pieces,
 * through SlicePieces when a bordered sprite calls for it, and trims each to the filled share
 * before adding it. Both paths rely on ClipPiece to keep texture coordinates in step with the cut
 * corners. Local y runs upward while v0 is the picture's top, so vertical coordinates pair up in
 * reverse.
 */
#include "engine/canvas/image.h"

#include <algorithm>
#include <cmath>

#include "engine/canvas/canvas_system.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/sprite_atlas.h"
#include "engine/content/templates.h"
#include "engine/scene/object.h"

namespace engine {

namespace {
// An even count puts the picture's centre line between two columns, so each column lies wholly in
// one half of the sweep.
constexpr int kRadialStrips = 48;  // columns a radial fill is cut into
}

void Image::Describe(Fields<Image>& fields) {
    fields.Extends<Graphic>();
    fields.Add("m_Sprite", &Image::m_Sprite);
    fields.Add("m_OverrideSprite", &Image::m_OverrideSprite);
    fields.Add("m_Type", &Image::m_Type);
    fields.Add("m_FillMethod", &Image::m_FillMethod);
    fields.Add("m_FillAmount", &Image::m_FillAmount);
    fields.Add("m_FillFromEnd", &Image::m_FillFromEnd);
    fields.Add("m_PreserveAspect", &Image::m_PreserveAspect);
    fields.Add("m_BorderScale", &Image::m_BorderScale);
}

// Keeps the share within 0..1, since Emit multiplies it into a length and EmitRadial into an
// angle; 1.3 becomes 1.
void Image::SetFillAmount(float amount) { m_FillAmount = math::Clamp01(amount); }

int Image::SlicePieces(const Sprite& sprite, Vec2 min, Vec2 max, Piece out[9]) const {
    Vec4 border = sprite.border * m_BorderScale;
    const Vec2 size = max - min;
    // Borders wider than the rectangle shrink together, keeping their ratio.
    const float fitX = border.x + border.z > size.x ? size.x / (border.x + border.z) : 1.0f;
    const float fitY = border.y + border.w > size.y ? size.y / (border.y + border.w) : 1.0f;
    // Borders run left, top, right, bottom. Two 40-unit side borders in a box 60 wide get a factor
    // of 0.75 and become 30 each, which leaves the middle column no width.
    border *= Vec4(fitX, fitY, fitX, fitY);
    // Taken from the sprite's own border, not the scaled or shrunken one: the same texels are
    // sampled however large the corner is drawn.
    const Vec4 inset = sprite.border / Vec4(sprite.size, sprite.size);  // uv fractions
    const Vec4& uv = sprite.uvRect;
    const float xs[4] = {min.x, min.x + border.x, max.x - border.z, max.x};
    const float ys[4] = {min.y, min.y + border.w, max.y - border.y, max.y};
    const float us[4] = {uv.x, uv.x + (uv.z - uv.x) * inset.x, uv.z - (uv.z - uv.x) * inset.z, uv.z};
    const float vs[4] = {uv.w, uv.w - (uv.w - uv.y) * inset.w, uv.y + (uv.w - uv.y) * inset.y, uv.y};  // bottom up
    int count = 0;
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            // Columns and rows without extent are dropped, so a sprite with only left and right
            // borders gives three pieces, and an empty rectangle gives none.
            if (xs[column + 1] <= xs[column] || ys[row + 1] <= ys[row]) continue;
            out[count++] = {{xs[column], ys[row]},
                            {xs[column + 1], ys[row + 1]},
                            {us[column], vs[row + 1], us[column + 1], vs[row]}};
        }
    }
    return count;
}

// Cuts a piece to the box low..high and interpolates its uv to match: x 0..100 with u 0..1, cut at
// 25, keeps u 0..0.25. Returns false when nothing is left, before the divisions, so they never see
// a zero size; the piece's uv is then stale and it must not be drawn.
bool Image::ClipPiece(Piece& piece, Vec2 low, Vec2 high) {
    const Piece original = piece;
    piece.min = glm::max(piece.min, low);
    piece.max = glm::min(piece.max, high);
    if (piece.max.x <= piece.min.x || piece.max.y <= piece.min.y) return false;
    const Vec2 size = original.max - original.min;
    auto u = [&](float x) { return original.uv.x + (original.uv.z - original.uv.x) * (x - original.min.x) / size.x; };
    auto v = [&](float y) { return original.uv.w + (original.uv.y - original.uv.w) * (y - original.min.y) / size.y; };
    piece.uv = {u(piece.min.x), v(piece.max.y), u(piece.max.x), v(piece.min.y)};
    return true;
}

void Image::Emit(UiDraw& draw) {
    RectTransform* rect = Rect();
    if (!rect) return;
    const Sprite* sprite = draw.system ? draw.system->Sprites().Find(ShownSprite()) : nullptr;
    const UiRect box = rect->Rect();
    Vec2 min = box.min, max = box.max;
    // Fits the sprite's proportions inside the box and centres the result: a square sprite in a
    // 200 by 100 box is drawn 100 by 100. The height checks keep both ratios from dividing by
    // zero.
    if (m_PreserveAspect && sprite && sprite->size.y > 0 && box.Size().y > 0) {
        const float aspect = sprite->size.x / sprite->size.y;
        Vec2 size = box.Size();
        if (size.x / size.y > aspect)
            size.x = size.y * aspect;
        else
            size.y = size.x / aspect;
        min = box.Center() - size * 0.5f;
        max = min + size;
    }
    const Texture* texture = sprite ? sprite->texture : nullptr;
    if (m_Type == eType::Filled && m_FillMethod == eFillMethod::Radial) {
        EmitRadial(draw, sprite, min, max, m_Color);
        return;
    }
    Piece pieces[9];
    int count = 1;
    pieces[0] = {min, max, sprite ? sprite->uvRect : Vec4(0, 0, 1, 1)};
    // Filled images are sliced too. Slices are laid out for the full box and cut afterwards, so a
    // bar's end caps keep their size as the fill changes.
    if (sprite && sprite->HasBorder() && m_Type != eType::Simple) count = SlicePieces(*sprite, min, max, pieces);
    Vec2 low = min, high = max;
    if (m_Type == eType::Filled) {
        const int axis = m_FillMethod == eFillMethod::Vertical ? 1 : 0;
        // With x from 0 to 200 and a fill of 0.25 the span is 50: 0..50 is kept, or 150..200 when
        // filling from the end.
        const float span = (max[axis] - min[axis]) * m_FillAmount;
        if (m_FillFromEnd)
            low[axis] = max[axis] - span;
        else
            high[axis] = min[axis] + span;
    }
    // A plain colour or an opaque picture may hide all that lies below it.
    const bool opaque = !sprite || sprite->opaque;
    for (int i = 0; i < count; ++i)
        if (ClipPiece(pieces[i], low, high))
            AddQuad(draw, pieces[i].min, pieces[i].max, pieces[i].uv, texture, m_Color, opaque);
}

// Sweeps clockwise from twelve o'clock. Each column of the picture is filled
// from the sweep's edge to its end, so the edge steps by a column's width.
void Image::EmitRadial(UiDraw& draw, const Sprite* sprite, Vec2 min, Vec2 max, const Color& color) const {
    const float sweep = m_FillAmount * 2 * math::kPi;
    if (sweep <= 0) return;
    const Vec4 uv = sprite ? sprite->uvRect : Vec4(0, 0, 1, 1);
    const Texture* texture = sprite ? sprite->texture : nullptr;
    const Vec2 centre = (min + max) * 0.5f;
    const float width = (max.x - min.x) / kRadialStrips;
    for (int strip = 0; strip < kRadialStrips; ++strip) {
        Piece piece{{min.x + width * strip, min.y}, {min.x + width * (strip + 1), max.y}, uv};
        float dx = (piece.min.x + piece.max.x) * 0.5f - centre.x;
        if (m_FillFromEnd) dx = -dx;                            // counter-clockwise is the mirror image
        // Both sines near zero are harmless here, as the slope goes unused when the sweep is
        // exactly a half or a full turn.
        const float slope = std::cos(sweep) / std::sin(sweep);  // dy per dx along the sweep's edge
        Vec2 low = min, high = max;
        if (dx > 0) {
            // The first half turn uncovers the right side from the top down. At a quarter turn the
            // slope is about 0, so columns fill from the centre line up; from a half turn on they
            // are full.
            if (sweep < math::kPi) low.y = centre.y + dx * slope;
        } else {
            if (sweep <= math::kPi) continue;
            if (sweep < 2 * math::kPi) high.y = centre.y + dx * slope;
        }
        Piece cut{min, max, uv};
        if (!ClipPiece(cut, {piece.min.x, low.y}, {piece.max.x, high.y})) continue;
        AddQuad(draw, cut.min, cut.max, cut.uv, texture, color);
    }
}

ENGINE_REGISTER_COMPONENT(Image)

}  // namespace engine

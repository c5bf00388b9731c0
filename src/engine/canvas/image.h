// A picture from the skin, tinted: drawn whole, sliced (corners kept at
// their size, edges and middle stretched) or filled (a horizontal, vertical
// or radial share of it, for bars and timers). An override sprite, when set,
// is shown in place of the base one without forgetting it; a disabled image
// draws nothing but its children still do.
#pragma once

#include <string>

#include "engine/canvas/graphic.h"
#include "engine/content/enum_info.h"

namespace engine {

struct Sprite;

class Image : public Graphic {
    ENGINE_COMPONENT(Image)
public:
    ENGINE_NESTED_ENUM(eType, Simple, Sliced, Filled)
    ENGINE_NESTED_ENUM(eFillMethod, Horizontal, Vertical, Radial)
    static void Describe(Fields<Image>& fields);

    const std::string& SpriteName() const { return m_Sprite; }
    void SetSprite(std::string name) { m_Sprite = std::move(name); }
    const std::string& OverrideSprite() const { return m_OverrideSprite; }
    void SetOverrideSprite(std::string name) { m_OverrideSprite = std::move(name); }
    // The name shown: the override when set, else the base sprite.
    const std::string& ShownSprite() const { return m_OverrideSprite.empty() ? m_Sprite : m_OverrideSprite; }

    float FillAmount() const { return m_FillAmount; }
    void SetFillAmount(float amount);

    void Emit(UiDraw& draw) override;

private:
    struct Piece {
        Vec2 min, max;  // local
        Vec4 uv;        // u0, v0 (top), u1, v1
    };
    int SlicePieces(const Sprite& sprite, Vec2 min, Vec2 max, Piece out[9]) const;
    void EmitRadial(UiDraw& draw, const Sprite* sprite, Vec2 min, Vec2 max, const Color& color) const;
    static bool ClipPiece(Piece& piece, Vec2 low, Vec2 high);

    std::string m_Sprite;
    std::string m_OverrideSprite;
    eType m_Type = eType::Simple;
    eFillMethod m_FillMethod = eFillMethod::Horizontal;
    float m_FillAmount = 1;
    bool m_FillFromEnd = false;  // right or top first; for radial, counter-clockwise
    bool m_PreserveAspect = false;
    float m_BorderScale = 1;  // slice borders are multiplied by this
};

}  // namespace engine

// The bounds an off-screen marker works in, in viewport units (0..1, y up):
// the HUD's edge marker and the world-space one share them.
#pragma once

#include <algorithm>

#include "engine/base/math.h"

struct sOffscreenExtents {
    float m_LeftEdge = 0, m_RightEdge = 1, m_TopEdge = 1, m_BottomEdge = 0;

    engine::Vec2 ClampPosition(engine::Vec2 position) const {
        position.x = position.x < m_LeftEdge ? m_LeftEdge : std::min(position.x, m_RightEdge);
        position.y = position.y < m_BottomEdge ? m_BottomEdge : std::min(position.y, m_TopEdge);
        return position;
    }
    // Strictly outside: a point on an edge is still inside.
    bool Outside(engine::Vec2 v) const {
        return v.x < m_LeftEdge || v.x > m_RightEdge || v.y < m_BottomEdge || v.y > m_TopEdge;
    }
};

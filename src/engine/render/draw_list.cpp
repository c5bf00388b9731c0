/*
 * Fills and empties a frame's draw list. Quads and interface meshes lie in lists of their own,
 * while `ui` holds their indices and alone keeps the order between the two kinds, so the three
 * must be cleared together.
 */
#include "engine/render/draw_list.h"

namespace engine {

UiQuad UiQuad::FromRect(float x, float y, float width, float height, const Color& color, const Texture* texture) {
    UiQuad quad;
    quad.texture = texture;
    quad.color = color;
    quad.corners[0] = {x, y};
    quad.corners[1] = {x + width, y};
    quad.corners[2] = {x + width, y + height};
    quad.corners[3] = {x, y + height};
    return quad;
}

void DrawList::AddQuad(const UiQuad& quad, const PixelRect& clip) {
    // The size before the push is the index the quad is about to get.
    ui.push_back({UiElement::Kind::Quad, static_cast<uint32_t>(uiQuads.size()), clip});
    uiQuads.push_back(quad);
}

void DrawList::AddUiMesh(const MeshDraw& draw, const PixelRect& clip) {
    ui.push_back({UiElement::Kind::Mesh, static_cast<uint32_t>(uiMeshes.size()), clip});
    uiMeshes.push_back({draw});
}

void DrawList::HideBelow() {
    uiQuads.clear();
    uiMeshes.clear();
    ui.clear();
    worldHidden = true;
}

void DrawList::Clear() {
    worldHidden = false;
    meshes.clear();
    decals.clear();
    uiQuads.clear();
    uiMeshes.clear();
    ui.clear();
}

}  // namespace engine

// The canvas system's walks over each canvas tree: layout (fitters bottom
// up, then groups and rectangles top down), drawing in sibling order, and
// the hit test, which sees the same clips and groups as the drawing.
#include <algorithm>

#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_system.h"
#include "engine/canvas/graphic.h"
#include "engine/canvas/layout_group.h"
#include "engine/canvas/rect_mask.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/scroll_rect.h"
#include "engine/canvas/selectable.h"
#include "engine/canvas/sprite_atlas.h"
#include "engine/render/draw_list.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/object.h"

namespace engine {

namespace {

void FitTree(Object& object) {
    if (!object.ActiveInHierarchy()) return;
    for (Transform* child : object.GetTransform().Children()) FitTree(child->GetObject());
    if (ContentSizeFitter* fitter = object.GetComponent<ContentSizeFitter>(); fitter && fitter->Enabled())
        fitter->Fit();
}

void ArrangeTree(Object& object) {
    if (!object.ActiveInHierarchy()) return;
    if (RectTransform* rect = object.GetComponent<RectTransform>()) rect->Apply();
    if (LayoutGroup* group = object.GetComponent<LayoutGroup>(); group && group->Enabled()) group->Arrange();
    if (ScrollRect* scroll = object.GetComponent<ScrollRect>(); scroll && scroll->Enabled()) scroll->AfterLayout();
    for (Transform* child : object.GetTransform().Children()) ArrangeTree(child->GetObject());
}

// Screen box of a rectangle, for clipping.
void ScreenBox(const RectTransform& rect, Vec2* min, Vec2* max) {
    Vec2 corners[4];
    rect.WorldCorners(corners);
    *min = glm::min(glm::min(corners[0], corners[1]), glm::min(corners[2], corners[3]));
    *max = glm::max(glm::max(corners[0], corners[1]), glm::max(corners[2], corners[3]));
}

// Narrows the clip to what a mask or scroll view on this object shows.
void ClipBelow(const Object& object, bool* clipped, Vec2* clipMin, Vec2* clipMax) {
    const RectTransform* area = nullptr;
    if (const RectMask* mask = object.GetComponent<RectMask>(); mask && mask->Enabled())
        area = object.GetComponent<RectTransform>();
    if (const ScrollRect* scroll = object.GetComponent<ScrollRect>(); scroll && scroll->Enabled() && !area)
        area = scroll->Viewport();
    if (!area) return;
    Vec2 min, max;
    ScreenBox(*area, &min, &max);
    if (*clipped) {
        min = glm::max(min, *clipMin);
        max = glm::min(max, *clipMax);
    }
    *clipped = true;
    *clipMin = min;
    *clipMax = glm::max(max, min);
}

struct HitWalk {
    Vec2 point;
    Graphic* hit = nullptr;

    void Visit(Object& object, bool clipped, Vec2 clipMin, Vec2 clipMax, bool blocks) {
        if (!object.ActiveInHierarchy()) return;
        if (const CanvasGroup* group = object.GetComponent<CanvasGroup>(); group && group->Enabled())
            blocks = blocks && group->m_BlocksRaycasts;
        const bool inside =
            !clipped || (point.x >= clipMin.x && point.y >= clipMin.y && point.x <= clipMax.x && point.y <= clipMax.y);
        if (blocks && inside) {
            for (const auto& component : object.Components()) {
                auto* graphic = dynamic_cast<Graphic*>(component.get());
                const RectTransform* rect = graphic ? graphic->Rect() : nullptr;
                if (rect && graphic->Enabled() && graphic->RaycastTarget() && rect->ContainsScreenPoint(point))
                    hit = graphic;  // later in draw order lies on top
            }
        }
        ClipBelow(object, &clipped, &clipMin, &clipMax);
        for (Transform* child : object.GetTransform().Children())
            Visit(child->GetObject(), clipped, clipMin, clipMax, blocks);
    }
};

}  // namespace

void CanvasSystem::Layout() {
    // Every frame lays out before it draws, shown or not: a good moment to let
    // go of the large pictures that the pages no longer show.
    m_Sprites->NewFrame();
    std::vector<Canvas*>& canvases = m_CanvasScratch;
    Canvases(canvases);
    for (Canvas* canvas : canvases) {
        canvas->Place();
        FitTree(canvas->GetObject());
        ArrangeTree(canvas->GetObject());
    }
}

void CanvasSystem::Draw(DrawList& list) {
    std::vector<Canvas*>& canvases = m_CanvasScratch;
    Canvases(canvases);
    for (Canvas* canvas : canvases) {
        const float scale = canvas->ScaleFactor();
        if (scale != m_Density) {
            m_Density = scale;
            m_Sprites->SetDensity(scale);
        }
        UiDraw draw;
        draw.list = &list;
        draw.system = this;
        draw.scale = scale;
        draw.screen = Vec2(ScreenSize());
        DrawTree(canvas->GetObject(), draw);
    }
    SyncGlyphPages();
}

void CanvasSystem::DrawTree(Object& object, UiDraw draw) {
    if (!object.ActiveInHierarchy()) return;
    if (const CanvasGroup* group = object.GetComponent<CanvasGroup>(); group && group->Enabled())
        draw.alpha *= group->m_Alpha;
    if (draw.alpha <= 0) return;
    if (const Selectable* selectable = object.GetComponent<Selectable>(); selectable && selectable->Enabled()) {
        draw.offset += selectable->PressOffset(draw.scale);
        const Color tint = selectable->PressTint();
        draw.tint = {draw.tint.r * tint.r, draw.tint.g * tint.g, draw.tint.b * tint.b, draw.tint.a * tint.a};
    }
    // Walked by index, with no list of its own: this runs for every element
    // of every page on every frame, and must not allocate.
    const auto& components = object.Components();
    for (size_t i = 0; i < components.size(); ++i)
        if (auto* graphic = dynamic_cast<Graphic*>(components[i].get()); graphic && graphic->Enabled())
            graphic->Emit(draw);
    if (object.GetComponent<RectTransform>()) draw.modelOrigin = object.GetTransform().Position();
    if (object.Layer() == kInterfaceLayer) {
        for (size_t i = 0; i < components.size(); ++i)
            if (auto* renderer = dynamic_cast<MeshRenderer*>(components[i].get()); renderer && renderer->Enabled())
                renderer->CollectInterface(*draw.list, draw.Clip(), draw.modelOrigin, draw.scale);
    }
    ClipBelow(object, &draw.clipped, &draw.clipMin, &draw.clipMax);
    if (draw.clipped && draw.clipMax.x <= draw.clipMin.x) return;  // nothing below can show
    for (Transform* child : object.GetTransform().Children()) DrawTree(child->GetObject(), draw);
}

Graphic* CanvasSystem::Raycast(Vec2 screen) const {
    std::vector<Canvas*> canvases;  // its own: a raycast may come while a walk runs
    Canvases(canvases);
    // The last canvas is drawn over the others, so it is asked first.
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
        HitWalk walk{screen};
        walk.Visit((*it)->GetObject(), false, {0, 0}, {0, 0}, true);
        if (walk.hit) return walk.hit;
    }
    return nullptr;
}

}  // namespace engine

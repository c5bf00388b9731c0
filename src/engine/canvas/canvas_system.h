// The interface's per-world service: the screen size, the text engine and
// the skin's sprite atlas, the event system, and the two frame systems that
// lay out every canvas (at Phase::Layout) and add its quads to the frame's
// draw list, as an overlay of the world's draw step. It installs itself the
// first time it is asked for, so pages work in tests and tools without wiring.
#pragma once

#include <memory>

#include <vector>
#include "engine/scene/handle.h"

#include "engine/base/math.h"

namespace engine {

class World;
class Object;
class Canvas;
class Graphic;
class Texture;
class TextSystem;
class SpriteAtlas;
class EventSystem;
struct DrawList;
struct UiDraw;

class CanvasSystem {
public:
    explicit CanvasSystem(World& world);
    ~CanvasSystem();
    CanvasSystem(const CanvasSystem&) = delete;
    CanvasSystem& operator=(const CanvasSystem&) = delete;

    static CanvasSystem& Of(World& world);

    // Pixels of the screen the canvases cover: the draw step's target,
    // unless set here (tools and tests).
    void SetScreenSize(IVec2 size);
    IVec2 ScreenSize() const;

    TextSystem& Texts();
    SpriteAtlas& Sprites() { return *m_Sprites; }
    EventSystem& Events() { return *m_Events; }
    // The RGBA copy of a glyph atlas page that text quads sample.
    const Texture* GlyphPage(int page);

    // Every active root canvas, lowest sort order first (drawn first).
    void Canvases(std::vector<Canvas*>& out) const;
    // Canvases join while active, so that finding them costs no walk.
    void Add(Canvas& canvas);
    void Remove(Canvas& canvas);
    void Layout();
    void Draw(DrawList& list);
    // The top-most raycast target under a screen point, or null.
    Graphic* Raycast(Vec2 screen) const;

private:
    void DrawTree(Object& object, UiDraw draw);
    void SyncGlyphPages();

    World& m_World;
    std::vector<ComponentId> m_Canvases;
    mutable std::vector<Canvas*> m_CanvasScratch;  // reused by each walk: no allocation a frame
    IVec2 m_ScreenSize{0, 0};                      // 0: follow the draw step
    std::unique_ptr<TextSystem> m_Texts;
    bool m_FontsLoaded = false;
    std::unique_ptr<SpriteAtlas> m_Sprites;
    std::unique_ptr<EventSystem> m_Events;
    std::vector<std::shared_ptr<Texture>> m_GlyphPages;
    uint32_t m_GlyphGeneration = 0;
    float m_Density = 0;
};

}  // namespace engine

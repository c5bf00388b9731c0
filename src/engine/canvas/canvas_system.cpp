/*
 * Ties input, layout and drawing of the canvases to one world, and holds what they share. Canvases
 * are kept as ids and turned into a sorted list of live roots for each walk. Text is built on
 * first use; its glyph pages get textures on request through GlyphPage, and the end of Draw
 * uploads the pixels that changed.
 */
#include "engine/canvas/canvas_system.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/event_system.h"
#include "engine/canvas/sprite_atlas.h"
#include "engine/content/assets.h"
#include "engine/render/render_system.h"
#include "engine/render/texture.h"
#include "engine/scene/world.h"
#include "engine/text/text_system.h"

namespace engine {

CanvasSystem::CanvasSystem(World& world)
    : m_World(world), m_Sprites(std::make_unique<SpriteAtlas>()), m_Events(std::make_unique<EventSystem>(*this)) {
    // These callbacks hold a bare pointer to this system, so it must keep its address and live as
    // long as the world may run them.
    world.AddSystem(Phase::Input, [this] { m_Events->Process(); });
    world.AddSystem(Phase::Layout, [this] { Layout(); });
    // Over everything the world drew.
    RenderSystem::Of(world).AddOverlay([this](DrawList& list) { Draw(list); }, 100);
}

IVec2 CanvasSystem::ScreenSize() const {
    // Testing x is enough, because SetScreenSize never stores a side below 1. The same floor on
    // the target's size keeps later divisions away from zero.
    if (m_ScreenSize.x > 0) return m_ScreenSize;
    return glm::max(RenderSystem::Of(m_World).TargetSize(), IVec2(1, 1));
}

// Defined here, where the types held by the unique_ptr members are complete; the header only
// declares them.
CanvasSystem::~CanvasSystem() = default;

CanvasSystem& CanvasSystem::Of(World& world) {
    if (CanvasSystem* system = world.Service<CanvasSystem>()) return *system;
    return world.SetService(std::make_unique<CanvasSystem>(world));
}

void CanvasSystem::SetScreenSize(IVec2 size) {
    // A size of (0, 0) becomes 1 x 1, so it does not return to following the draw target. Roots
    // are placed at once, so their scale is right before the next layout.
    m_ScreenSize = glm::max(size, IVec2(1, 1));
    std::vector<Canvas*>& canvases = m_CanvasScratch;
    Canvases(canvases);
    for (Canvas* canvas : canvases) canvas->Place();
}

TextSystem& CanvasSystem::Texts() {
    if (!m_Texts) m_Texts = std::make_unique<TextSystem>();
    if (!m_FontsLoaded) {
        // Set before loading, so a folder without fonts is reported once and not at every call.
        m_FontsLoaded = true;
        const std::string folder = content::PathOf("fonts");
        if (m_Texts->Fonts().AddDefaults(folder) == 0)
            log::Error("{}: no interface fonts (tools/setup/fonts.sh copies them)", folder);
        m_Texts->SetSpriteAspect([this](const std::string& name) { return m_Sprites->Aspect(name); });
    }
    return *m_Texts;
}

void CanvasSystem::Add(Canvas& canvas) {
    if (std::find(m_Canvases.begin(), m_Canvases.end(), canvas.Id()) == m_Canvases.end())
        m_Canvases.push_back(canvas.Id());
}

void CanvasSystem::Remove(Canvas& canvas) { std::erase(m_Canvases, canvas.Id()); }

void CanvasSystem::Canvases(std::vector<Canvas*>& out) const {
    out.clear();
    for (ComponentId id : m_Canvases) {
        // An id that no longer resolves to a canvas is passed over. IsRoot is asked anew each
        // time, so a canvas moved under another drops out without leaving m_Canvases. Equal sort
        // orders keep their joining order: A 0, B 5, C 0 comes out as A, C, B.
        auto* canvas = static_cast<Canvas*>(m_World.Resolve(id));
        if (canvas && canvas->IsActiveAndEnabled() && canvas->IsRoot()) out.push_back(canvas);
    }
    // An insertion sort: stable, and unlike std::stable_sort it takes no buffer.
    for (size_t i = 1; i < out.size(); ++i)
        for (size_t j = i; j > 0 && out[j]->SortOrder() < out[j - 1]->SortOrder(); --j) std::swap(out[j], out[j - 1]);
}

const Texture* CanvasSystem::GlyphPage(int page) {
    const GlyphAtlas& atlas = Texts().Atlas();
    if (page < 0 || page >= atlas.PageCount()) return nullptr;
    // A new generation drops every texture, so a pointer returned earlier must not be kept across
    // one.
    if (m_GlyphGeneration != atlas.Generation()) {
        m_GlyphPages.clear();
        m_GlyphGeneration = atlas.Generation();
    }
    while (int(m_GlyphPages.size()) <= page) {
        const int size = atlas.PageSize();
        // White with zero alpha: the glyph's coverage goes into alpha alone, and the colour stays
        // white up to its edges. Asking for page 2 first also makes pages 0 and 1, as the index is
        // the page number.
        std::vector<uint8_t> white(size_t(size) * size * 4, 255);
        for (size_t i = 3; i < white.size(); i += 4) white[i] = 0;
        m_GlyphPages.push_back(std::make_shared<Texture>("glyph atlas", size, size, std::move(white)));
    }
    return m_GlyphPages[page].get();
}

void CanvasSystem::SyncGlyphPages() {
    // Reads the member and not Texts(), so a world that shows no text never loads fonts here.
    if (!m_Texts) return;
    GlyphAtlas& atlas = m_Texts->Atlas();
    std::vector<uint8_t> block;
    // Pages without a texture yet are not reached and keep their dirty mark, to be uploaded once
    // they have one.
    for (int index = 0; index < atlas.PageCount() && index < int(m_GlyphPages.size()); ++index) {
        const AtlasPage& page = atlas.Page(index);
        const AtlasRect dirty = page.dirty;
        if (dirty.Empty()) continue;
        block.assign(size_t(dirty.width) * dirty.height * 4, 255);
        // Packs the dirty rectangle tightly. With a width of 3, row 1, column 2 lands its alpha at
        // (1 * 3 + 2) * 4 + 3 = 23.
        for (int row = 0; row < dirty.height; ++row)
            for (int column = 0; column < dirty.width; ++column)
                block[(size_t(row) * dirty.width + column) * 4 + 3] =
                    page.pixels[size_t(dirty.y + row) * page.width + dirty.x + column];
        m_GlyphPages[index]->Update(dirty.x, dirty.y, dirty.width, dirty.height, block.data());
        atlas.ClearDirty(index);
    }
}

}  // namespace engine

// The CPU side of the texture that text is drawn from: pages of 8-bit
// coverage, packed in shelves as glyphs are first used. The renderer uploads
// a page only while it is dirty, and then only the dirty rectangle; a full
// page is never repacked, a new one is opened instead.
#pragma once

#include <cstdint>
#include <vector>

namespace engine {

struct AtlasRect {
    int x = 0, y = 0, width = 0, height = 0;
    bool Empty() const { return width <= 0 || height <= 0; }
};

struct AtlasPage {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels;  // row 0 first; one byte of coverage each
    AtlasRect dirty;              // empty when the uploaded copy is current
};

// Where a bitmap landed: a page and a rectangle in its pixels.
struct AtlasSlot {
    int page = -1;
    AtlasRect rect;
};

class GlyphAtlas {
public:
    explicit GlyphAtlas(int pageSize = 1024);

    // Copies a width x height coverage bitmap (rows of `pitch` bytes) into
    // free space, with a clear border so that filtering never bleeds.
    AtlasSlot Insert(const uint8_t* pixels, int width, int height, int pitch);

    int PageSize() const { return m_PageSize; }
    int PageCount() const { return static_cast<int>(m_Pages.size()); }
    const AtlasPage& Page(int index) const { return m_Pages[index]; }
    bool AnyDirty() const;
    void ClearDirty(int page) { m_Pages[page].dirty = {}; }

    // Drops every page. Quads made before then point at nothing: their
    // texts must be built again, which the changed generation tells.
    void Clear();
    uint32_t Generation() const { return m_Generation; }

private:
    struct Shelf {
        int y = 0, height = 0, used = 0;
    };
    struct PageShelves {
        std::vector<Shelf> shelves;
        int nextY = 0;
    };

    bool Place(int page, int width, int height, int* x, int* y);
    void OpenPage();

    int m_PageSize;
    uint32_t m_Generation = 0;
    std::vector<AtlasPage> m_Pages;
    std::vector<PageShelves> m_Shelves;
};

}  // namespace engine

/*
 * Packs glyph bitmaps into square pages, in horizontal shelves filled from left to right. Insert
 * tries the newest page, opens another when that has no room, then copies the pixels and widens
 * the page's dirty rectangle. m_Pages and m_Shelves run in parallel, so both must grow and be
 * cleared together.
 */
#include "engine/text/glyph_atlas.h"

#include "engine/base/log.h"

#include <algorithm>
#include <cstring>

namespace engine {

namespace {

constexpr int kPadding = 1;  // clear pixels around each bitmap, on every side

// Leaves the smallest rectangle holding both: x 0 to 10 joined with x 30 to 40 becomes x 0 to 40,
// with the gap included.
void Grow(AtlasRect& dirty, const AtlasRect& added) {
    if (dirty.Empty()) {
        dirty = added;
        return;
    }
    const int right = std::max(dirty.x + dirty.width, added.x + added.width);
    const int bottom = std::max(dirty.y + dirty.height, added.y + added.height);
    dirty.x = std::min(dirty.x, added.x);
    dirty.y = std::min(dirty.y, added.y);
    dirty.width = right - dirty.x;
    dirty.height = bottom - dirty.y;
}

}  // namespace

GlyphAtlas::GlyphAtlas(int pageSize) : m_PageSize(std::max(pageSize, 16)) {}

AtlasSlot GlyphAtlas::Insert(const uint8_t* pixels, int width, int height, int pitch) {
    const int boxWidth = width + 2 * kPadding;
    const int boxHeight = height + 2 * kPadding;
    // A slot with page -1 tells the caller that nothing was stored.
    if (width <= 0 || height <= 0) return {};
    if (boxWidth > m_PageSize || boxHeight > m_PageSize) {
        log::Warning("text: a {}x{} glyph does not fit an atlas page of {}", width, height, m_PageSize);
        return {};
    }
    int x = 0, y = 0;
    int page = PageCount() - 1;
    if (page < 0 || !Place(page, boxWidth, boxHeight, &x, &y)) {
        OpenPage();
        page = PageCount() - 1;
        // This cannot fail, since the box was checked against the page size above and the page is
        // empty.
        Place(page, boxWidth, boxHeight, &x, &y);
    }
    AtlasPage& target = m_Pages[page];
    const AtlasRect rect{x + kPadding, y + kPadding, width, height};
    for (int row = 0; row < height; ++row) {
        // Rows are copied one at a time because the source pitch may differ from the width.
        std::memcpy(&target.pixels[size_t(rect.y + row) * target.width + rect.x], pixels + ptrdiff_t(row) * pitch,
                    width);
    }
    Grow(target.dirty, rect);
    return {page, rect};
}

bool GlyphAtlas::AnyDirty() const {
    return std::any_of(m_Pages.begin(), m_Pages.end(), [](const AtlasPage& p) { return !p.dirty.Empty(); });
}

void GlyphAtlas::Clear() {
    m_Pages.clear();
    m_Shelves.clear();
    ++m_Generation;
}

// First shelf tall enough (and not much taller) with room left; else a new
// shelf below the last one.
bool GlyphAtlas::Place(int page, int width, int height, int* x, int* y) {
    PageShelves& shelves = m_Shelves[page];
    for (Shelf& shelf : shelves.shelves) {
        // A shelf 40 high takes boxes 30 to 40 high; one of 29 goes elsewhere, so that low glyphs
        // don't waste tall shelves.
        const bool fits = height <= shelf.height && height * 4 >= shelf.height * 3;
        if (fits && shelf.used + width <= m_PageSize) {
            *x = shelf.used;
            *y = shelf.y;
            shelf.used += width;
            return true;
        }
    }
    if (shelves.nextY + height > m_PageSize) return false;
    shelves.shelves.push_back({shelves.nextY, height, width});
    *x = 0;
    *y = shelves.nextY;
    shelves.nextY += height;
    return true;
}

void GlyphAtlas::OpenPage() {
    AtlasPage page;
    page.width = m_PageSize;
    page.height = m_PageSize;
    // Zero fill is what makes the padding clear, as Insert writes only the bitmap itself.
    page.pixels.assign(static_cast<size_t>(m_PageSize) * m_PageSize, 0);
    m_Pages.push_back(std::move(page));
    m_Shelves.emplace_back();
}

}  // namespace engine

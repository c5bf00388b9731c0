/*
 * Draws interface pictures from SVG files when they are first asked for, at the current density,
 * and hands out sprites that point into textures owned here. Find() looks in m_Sprites first, then
 * in the skin list, and Rasterise() puts the result on a shared page or, if it is large, in a
 * texture of its own. NewFrame() must run once a frame, as it counts the frames by which unused
 * large textures are dropped. Sprites hold plain texture pointers, so a sprite has to go together
 * with its texture. A change of density discards everything drawn from the list.
 */
#include "engine/canvas/sprite_atlas.h"

#include <nlohmann/json.hpp>

#include <cmath>

#include "engine/base/file.h"
#include "engine/base/log.h"
#include "engine/content/assets.h"
#include "engine/render/texture.h"

namespace engine {

namespace {
// At four bytes a pixel, a page takes 16 MiB.
constexpr int kPageSize = 2048;
constexpr int kLargest = 1024;  // larger pictures get their own texture
constexpr int kPadding = 2;     // clear pixels between pictures, so filtering never bleeds
}  // namespace

// A page is filled in rows, called shelves: shelfY is where the current row starts, shelfHeight
// its tallest picture so far, cursorX the next free place in it. Earlier rows are not revisited.
struct SpriteAtlas::Page {
    std::shared_ptr<Texture> texture;
    int shelfY = 0, shelfHeight = 0, cursorX = 0;
};

SpriteAtlas::SpriteAtlas() = default;
// Defined here because Page is a complete type only from this point on, and destroying pages needs
// that.
SpriteAtlas::~SpriteAtlas() = default;

// Sprite pointers obtained earlier for listed pictures are invalid after a real change; callers
// have to ask Find() again, which draws the picture at the new density.
void SpriteAtlas::SetDensity(float density) {
    if (density <= 0 || std::abs(density - m_Density) < 1e-4f) return;
    m_Density = density;
    // Sprites made in code have no file to rasterise again; keep those.
    for (auto it = m_Sprites.begin(); it != m_Sprites.end();)
        it = m_Entries.count(it->first) ? m_Sprites.erase(it) : std::next(it);
    m_Pages.clear();
    m_Large.clear();
}

void SpriteAtlas::NewFrame() {
    ++m_Frame;
    // Of the large pictures not asked for in the last frame, the most recently used one stays.
    // When m_Frame becomes 10, one last used in 9 stays anyway; of two last used in 7 and 5, the
    // first is kept and the second dropped.
    const std::string* keep = nullptr;
    uint64_t keepFrame = 0;
    for (const auto& [name, large] : m_Large) {
        if (large.lastFrame + 1 >= m_Frame) continue;  // asked for in the last frame
        if (!keep || large.lastFrame > keepFrame) {
            keep = &name;
            keepFrame = large.lastFrame;
        }
    }
    for (auto it = m_Large.begin(); it != m_Large.end();) {
        if (it->second.lastFrame + 1 >= m_Frame || &it->first == keep) {
            ++it;
            continue;
        }
        // The sprite goes first, while the key is still there to name it and before its texture is
        // destroyed.
        m_Sprites.erase(it->first);
        it = m_Large.erase(it);
    }
}

void SpriteAtlas::LoadList() {
    // Set before reading, so a missing or broken list is reported once and not read again at each
    // lookup.
    m_ListLoaded = true;
    const std::string path = content::PathOf("ui/skin.json");
    const auto text = file::Read(path);
    if (!text) {
        log::Error("{}: the interface skin list is missing (art/make writes it)", path);
        return;
    }
    Json json;
    if (!ParseJson(*text, path, &json)) return;
    const auto pictures = json.find("pictures");
    if (pictures == json.end() || !pictures->is_object()) {
        log::Error("{}: expected an object \"pictures\"", path);
        return;
    }
    for (const auto& [name, picture] : pictures->items()) {
        Entry entry;
        try {
            entry.file = picture.at("file").get<std::string>();
            const auto& size = picture.at("size");
            entry.size = {size.at(0).get<float>(), size.at(1).get<float>()};
            if (const auto slice = picture.find("slice"); slice != picture.end())
                entry.border = {slice->at(0).get<float>(), slice->at(1).get<float>(), slice->at(2).get<float>(),
                                slice->at(3).get<float>()};
        } catch (const Json::exception& error) {
            log::Error("{}: picture \"{}\": {}", path, name, error.what());
            // Only this picture is left out; the rest of the list still loads.
            continue;
        }
        m_Entries[name] = entry;
    }
}

bool SpriteAtlas::Knows(const std::string& name) {
    if (!m_ListLoaded) LoadList();
    return m_Sprites.count(name) || m_Entries.count(name);
}

const Sprite* SpriteAtlas::Find(const std::string& name) {
    if (name.empty()) return nullptr;
    if (auto found = m_Sprites.find(name); found != m_Sprites.end()) {
        // Only a call to Find() counts as use. Whoever draws a large picture must ask for it each
        // frame rather than keep the pointer.
        if (auto large = m_Large.find(name); large != m_Large.end()) large->second.lastFrame = m_Frame;
        return found->second.get();
    }
    if (!m_ListLoaded) LoadList();
    auto sprite = std::make_unique<Sprite>();
    sprite->name = name;
    const auto entry = m_Entries.find(name);
    if (entry == m_Entries.end()) {
        log::Error("Interface picture \"{}\" is not in the skin list", name);
    } else if (!Rasterise(name, entry->second, sprite.get())) {
        sprite->texture = nullptr;
    }
    // A failed picture is remembered as empty, so the error is logged once.
    const Sprite* result = sprite->texture ? sprite.get() : nullptr;
    m_Sprites[name] = std::move(sprite);
    return result;
}

const Sprite* SpriteAtlas::FindInline(const std::string& name) {
    const std::string inlined = "inline/" + name;
    // Asks Knows() first, because Find() would log an error for a name that has no inline version.
    return Knows(inlined) ? Find(inlined) : Find(name);
}

// Answers from the list without drawing the picture: a size of 64 by 32 gives 2. Where no usable
// size is known the result is 1.
float SpriteAtlas::Aspect(const std::string& text) {
    if (!m_ListLoaded) LoadList();
    const std::string name = Knows("inline/" + text) ? "inline/" + text : text;
    if (auto made = m_Sprites.find(name); made != m_Sprites.end() && made->second->size.y > 0)
        return made->second->size.x / made->second->size.y;
    const auto entry = m_Entries.find(name);
    if (entry == m_Entries.end() || entry->second.size.y <= 0) return 1;
    return entry->second.size.x / entry->second.size.y;
}

bool SpriteAtlas::Rasterise(const std::string& name, const Entry& entry, Sprite* sprite) {
    // Rounds up and keeps at least one pixel: a width of 33 at density 1.5 becomes 50. The
    // sprite's own size stays in the list's units, whatever the density.
    const int width = std::max(1, int(std::ceil(entry.size.x * m_Density)));
    const int height = std::max(1, int(std::ceil(entry.size.y * m_Density)));
    auto picture = Texture::LoadSvg(content::PathOf(entry.file), width, height);
    if (!picture) return false;
    sprite->size = entry.size;
    sprite->border = entry.border;
    if (width > kLargest || height > kLargest) {
        const std::vector<uint8_t>& pixels = picture->Pixels();
        sprite->opaque = true;
        // Reads the fourth byte of each pixel, its alpha, and stops at the first one that isn't
        // full.
        for (size_t i = 3; i < pixels.size() && sprite->opaque; i += 4) sprite->opaque = pixels[i] == 255;
        sprite->texture = picture.get();
        sprite->uvRect = {0, 0, 1, 1};
        // Moving the pointer hands over ownership but leaves the texture where it is, so the
        // sprite's pointer stays good. The current frame counts as its first use.
        m_Large[name] = {std::move(picture), m_Frame};
        return true;
    }
    int page = 0, x = 0, y = 0;
    if (!Pack(width, height, &page, &x, &y)) {
        log::Error("Interface picture \"{}\" does not fit the atlas", name);
        return false;
    }
    Texture& texture = *m_Pages[page]->texture;
    texture.Update(x, y, width, height, picture->Pixels().data());
    sprite->texture = &texture;
    const float size = float(kPageSize);
    sprite->uvRect = {x / size, y / size, (x + width) / size, (y + height) / size};
    return true;
}

// Takes the first page with room and adds one when none has. Only the height can be refused, so
// the width must already fit a page; Rasterise() sees to that by sending pictures over kLargest
// elsewhere.
bool SpriteAtlas::Pack(int width, int height, int* page, int* x, int* y) {
    const int paddedWidth = width + kPadding, paddedHeight = height + kPadding;
    for (size_t index = 0;; ++index) {
        if (index == m_Pages.size()) {
            auto made = std::make_unique<Page>();
            made->texture = std::make_shared<Texture>("interface atlas", kPageSize, kPageSize,
                                                      std::vector<uint8_t>(size_t(kPageSize) * kPageSize * 4, 0));
            m_Pages.push_back(std::move(made));
        }
        Page& candidate = *m_Pages[index];
        // The row is full, so the next starts above its tallest picture. Pictures of 100 by 50 and
        // 60 by 80 go to x 0 and 102, and the following row starts at y 82.
        if (candidate.cursorX + paddedWidth > kPageSize) {
            candidate.shelfY += candidate.shelfHeight;
            candidate.shelfHeight = 0;
            candidate.cursorX = 0;
        }
        if (candidate.shelfY + paddedHeight > kPageSize) {
            // An untouched page that can't take the picture means no page can; without this the
            // loop would add pages for ever.
            if (candidate.cursorX == 0 && candidate.shelfY == 0) return false;
            continue;
        }
        *page = int(index);
        *x = candidate.cursorX;
        *y = candidate.shelfY;
        candidate.cursorX += paddedWidth;
        candidate.shelfHeight = std::max(candidate.shelfHeight, paddedHeight);
        return true;
    }
}

void SpriteAtlas::AddSprite(const std::string& name, std::shared_ptr<Texture> texture, Vec2 size, Vec4 border) {
    auto sprite = std::make_unique<Sprite>();
    sprite->name = name;
    sprite->texture = texture.get();
    sprite->size = size;
    sprite->border = border;
    // The sprite holds only a plain pointer; this list keeps the texture alive, also when
    // SetDensity() clears the pages.
    m_Loose.push_back(std::move(texture));
    m_Sprites[name] = std::move(sprite);
}

}  // namespace engine

// The interface's pictures by name, as the skin list describes them: each
// SVG is rasterised for the screen's density the first time it is asked for
// and packed into a shared atlas page; very large pictures (zone maps) get
// a texture of their own. Those are dropped again once they go unseen (see
// NewFrame), so that a long game does not keep every map it ever showed.
// Sizes and slice borders are in reference pixels.
#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/base/math.h"

namespace engine {

class Texture;

struct Sprite {
    std::string name;
    const Texture* texture = nullptr;
    Vec4 uvRect{0, 0, 1, 1};  // u0, v0 (top), u1, v1
    Vec2 size{0, 0};          // reference pixels
    Vec4 border{0, 0, 0, 0};  // left, top, right, bottom, reference pixels
    // Every pixel has full alpha and the picture has a texture of its own, so
    // that filtering at its edges blends with nothing else.
    bool opaque = false;
    bool HasBorder() const { return border.x > 0 || border.y > 0 || border.z > 0 || border.w > 0; }
};

class SpriteAtlas {
public:
    SpriteAtlas();
    ~SpriteAtlas();
    SpriteAtlas(const SpriteAtlas&) = delete;
    SpriteAtlas& operator=(const SpriteAtlas&) = delete;

    // Screen pixels per reference pixel; changing it drops what was rasterised.
    void SetDensity(float density);
    // Null, logged once, for a name the skin does not list or a broken picture.
    const Sprite* Find(const std::string& name);
    bool Knows(const std::string& name);
    // A sprite named in text: "cash" is the skin's "inline/cash" when there is one.
    const Sprite* FindInline(const std::string& name);
    // The aspect (width over height) for inline sprites in text; 1 if unknown.
    float Aspect(const std::string& name);

    // Called before each frame's pictures are asked for. Of the large pictures
    // that the last frame did not ask for, only the one seen most recently
    // is kept (going back to the page before costs no new rasterising); the
    // rest are dropped and rasterised again when next asked for. Sprites
    // found before this call must not be used after it.
    void NewFrame();
    // How many large pictures are held now.
    size_t LargePictures() const { return m_Large.size(); }

    // Tests: a picture made in code, of reference size `size`.
    void AddSprite(const std::string& name, std::shared_ptr<Texture> texture, Vec2 size, Vec4 border = {});

private:
    struct Entry {
        std::string file;
        Vec2 size{0, 0};
        Vec4 border{0, 0, 0, 0};
    };
    struct Page;
    struct Large {
        std::shared_ptr<Texture> texture;
        uint64_t lastFrame = 0;
    };

    void LoadList();
    bool Rasterise(const std::string& name, const Entry& entry, Sprite* sprite);
    bool Pack(int width, int height, int* page, int* x, int* y);

    float m_Density = 1;
    bool m_ListLoaded = false;
    std::unordered_map<std::string, Entry> m_Entries;
    std::unordered_map<std::string, std::unique_ptr<Sprite>> m_Sprites;
    std::vector<std::unique_ptr<Page>> m_Pages;
    std::unordered_map<std::string, Large> m_Large;  // from the skin, by name
    std::vector<std::shared_ptr<Texture>> m_Loose;   // made in code, kept for good
    uint64_t m_Frame = 0;
};

}  // namespace engine

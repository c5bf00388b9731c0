// An RGBA picture for the GPU: from pixels, a PNG, or an SVG rasterised at the
// size the screen needs. The pixels stay on the CPU so that the texture can be
// uploaded again into a new context and patched in place (glyph atlases).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/math.h"

namespace engine {

enum class TextureFilter : uint8_t { Linear, Nearest };
enum class TextureWrap : uint8_t { Clamp, Repeat };

class Texture {
public:
    // "ui/icons/coin": content/ui/icons/coin.png, else .svg at its own size.
    static constexpr const char* kAssetKind = "texture";

    // Rows run from the top; 4 bytes a pixel.
    Texture(std::string name, int width, int height, std::vector<uint8_t> rgba);
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    // Both log an error naming the file and return null on failure.
    static std::shared_ptr<Texture> LoadPng(const std::string& path);
    static std::shared_ptr<Texture> LoadSvg(const std::string& path, int width, int height);
    static std::shared_ptr<Texture> FromSvgText(const std::string& svg, const std::string& origin, int width,
                                                int height);

    const std::string& Name() const { return m_Name; }
    int Width() const { return m_Width; }
    int Height() const { return m_Height; }
    const std::vector<uint8_t>& Pixels() const { return m_Pixels; }

    // Writes a block of rows (top first) at x, y from the top-left.
    void Update(int x, int y, int width, int height, const uint8_t* rgba);

    // Renderer side: binds to the active texture unit, uploading first when needed.
    void Bind() const;

private:
    std::string m_Name;
    int m_Width;
    int m_Height;
    std::vector<uint8_t> m_Pixels;
    TextureFilter m_Filter = TextureFilter::Linear;
    TextureWrap m_Wrap = TextureWrap::Clamp;
    mutable uint32_t m_Handle = 0;
    mutable uint64_t m_UploadedIn = 0;
    mutable bool m_Dirty = true;
};

// A finished frame or picture in memory, rows from the top.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;

    Color Pixel(int x, int y) const;  // y from the top
};

// Logs and returns false when the file cannot be written.
bool WritePng(const Bitmap& image, const std::string& path);

}  // namespace engine

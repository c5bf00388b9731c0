/*
 * Loads pictures into tightly packed RGBA rows on the CPU and copies them to the GPU when they are
 * next bound. The loaders all end in FromSurface, which settles the pixel layout. Update changes
 * only the CPU copy and marks it dirty; Bind does the GL work, so edits made between two binds
 * cost one upload. The GL handle is valid only in the context recorded beside it.
 */
#include "engine/render/texture.h"

#include <GLES3/gl3.h>
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <cstring>

#include "engine/base/log.h"
#include "engine/render/gl_context.h"

namespace engine {

Texture::Texture(std::string name, int width, int height, std::vector<uint8_t> rgba)
    : m_Name(std::move(name)), m_Width(width), m_Height(height), m_Pixels(std::move(rgba)) {
    // Makes the buffer exactly width * height * 4 bytes, which Update and the upload rely on.
    // Missing bytes become 255: a 2x2 texture given no pixels turns into 16 such bytes, opaque
    // white. Surplus bytes are cut off.
    m_Pixels.resize(static_cast<size_t>(width) * height * 4, 255);
}

Texture::~Texture() {
    // A handle is just a number within its context. Deleting it while another context is current
    // could destroy an unrelated texture there.
    if (m_Handle != 0 && m_UploadedIn == gl_context::Current()) glDeleteTextures(1, &m_Handle);
}

namespace {

// Takes the surface (freeing it) and returns its pixels as RGBA rows.
std::shared_ptr<Texture> FromSurface(SDL_Surface* loaded, const std::string& name) {
    // This format is named by its packed 32-bit value; on a little-endian machine the bytes lie in
    // memory as R, G, B, A, which is what GL_RGBA with unsigned bytes reads.
    SDL_Surface* surface = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ABGR8888, 0);
    SDL_FreeSurface(loaded);
    if (!surface) {
        log::Error("{}: cannot convert the picture to RGBA: {}", name, SDL_GetError());
        return nullptr;
    }
    std::vector<uint8_t> pixels(static_cast<size_t>(surface->w) * surface->h * 4);
    SDL_LockSurface(surface);
    // Copied row by row because SDL may pad rows: a picture 3 pixels wide with a pitch of 16 has
    // 12 bytes of pixels and 4 to skip.
    for (int row = 0; row < surface->h; ++row) {
        std::memcpy(&pixels[static_cast<size_t>(row) * surface->w * 4],
                    static_cast<const uint8_t*>(surface->pixels) + static_cast<size_t>(row) * surface->pitch,
                    static_cast<size_t>(surface->w) * 4);
    }
    SDL_UnlockSurface(surface);
    auto texture = std::make_shared<Texture>(name, surface->w, surface->h, std::move(pixels));
    SDL_FreeSurface(surface);
    return texture;
}

}  // namespace

std::shared_ptr<Texture> Texture::LoadPng(const std::string& path) {
    SDL_Surface* surface = IMG_Load(path.c_str());
    if (!surface) {
        log::Error("{}: cannot read the picture: {}", path, IMG_GetError());
        return nullptr;
    }
    return FromSurface(surface, path);
}

std::shared_ptr<Texture> Texture::LoadSvg(const std::string& path, int width, int height) {
    SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb");
    if (!file) {
        log::Error("{}: cannot open the drawing: {}", path, SDL_GetError());
        return nullptr;
    }
    SDL_Surface* surface = IMG_LoadSizedSVG_RW(file, width, height);
    // The SVG loader does not close the stream, so it is closed here whether or not the drawing
    // could be read.
    SDL_RWclose(file);
    if (!surface) {
        log::Error("{}: not a drawing that can be read: {}", path, IMG_GetError());
        return nullptr;
    }
    return FromSurface(surface, path);
}

std::shared_ptr<Texture> Texture::FromSvgText(const std::string& svg, const std::string& origin, int width,
                                              int height) {
    // The stream reads the string's bytes in place and is closed before returning, so svg only has
    // to live through this call. Empty text yields no stream and ends in the error below.
    SDL_RWops* memory = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
    SDL_Surface* surface = memory ? IMG_LoadSizedSVG_RW(memory, width, height) : nullptr;
    if (memory) SDL_RWclose(memory);
    if (!surface) {
        log::Error("{}: not a drawing that can be read: {}", origin, IMG_GetError());
        return nullptr;
    }
    return FromSurface(surface, origin);
}

void Texture::Update(int x, int y, int width, int height, const uint8_t* rgba) {
    // A block that does not fit is refused whole rather than clipped, so a bad call leaves the
    // pixels untouched.
    if (x < 0 || y < 0 || width <= 0 || height <= 0 || x + width > m_Width || y + height > m_Height) {
        log::Error("{}: update {}x{} at {},{} falls outside the {}x{} texture", m_Name, width, height, x, y, m_Width,
                   m_Height);
        return;
    }
    for (int row = 0; row < height; ++row) {
        // The source rows are packed at the block's width, the target rows at the texture's. In a
        // texture 4 wide, a block at x 1, y 2 starts at byte (2 * 4 + 1) * 4 = 36.
        std::memcpy(&m_Pixels[(static_cast<size_t>(y + row) * m_Width + x) * 4],
                    rgba + static_cast<size_t>(row) * width * 4, static_cast<size_t>(width) * 4);
    }
    m_Dirty = true;
}

void Texture::Bind() const {
    if (m_UploadedIn != gl_context::Current()) {
        // The old handle is forgotten, not deleted, as it belongs to a context that is no longer
        // current. Marking the pixels dirty makes the new texture receive them.
        m_Handle = 0;
        m_Dirty = true;
    }
    if (m_Handle == 0) glGenTextures(1, &m_Handle);
    m_UploadedIn = gl_context::Current();
    glBindTexture(GL_TEXTURE_2D, m_Handle);
    if (!m_Dirty) return;
    // Rows go up top first, so v = 0 is the picture's top edge, as glTF has it.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, m_Width, m_Height, 0, GL_RGBA, GL_UNSIGNED_BYTE, m_Pixels.data());
    bool linear = m_Filter == TextureFilter::Linear;
    // Only one mip level is uploaded, and GL's default minifying filter expects a full chain;
    // without this setting the texture would be incomplete and sample as black.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, linear ? GL_LINEAR : GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, linear ? GL_LINEAR : GL_NEAREST);
    GLint wrap = m_Wrap == TextureWrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    m_Dirty = false;
}

// Coordinates outside the picture give transparent black, so callers may probe past the edges.
// Bytes are scaled so that 255 becomes 1.0.
Color Bitmap::Pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return Color(0, 0, 0, 0);
    const uint8_t* p = &rgba[(static_cast<size_t>(y) * width + x) * 4];
    return Color(p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f);
}

bool WritePng(const Bitmap& image, const std::string& path) {
    // The surface borrows the bitmap's bytes without copying, so freeing it later leaves them
    // alone. The const_cast is there because SDL takes a mutable pointer; saving only reads. The
    // buffer must hold width * height * 4 bytes.
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(image.rgba.data()), image.width, image.height, 32,
                                           image.width * 4, SDL_PIXELFORMAT_ABGR8888);
    if (!surface) {
        log::Error("{}: cannot prepare the picture: {}", path, SDL_GetError());
        return false;
    }
    bool written = IMG_SavePNG(surface, path.c_str()) == 0;
    if (!written) log::Error("{}: cannot write the picture: {}", path, IMG_GetError());
    SDL_FreeSurface(surface);
    return written;
}

}  // namespace engine

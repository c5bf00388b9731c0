// What one frame shows, as plain data: the simulation (or a test) fills it and
// the renderer consumes it, so nothing outside this folder touches GL. The
// draw list holds no ownership of meshes or materials beyond the frame;
// callers keep them alive until Render returns.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/math.h"

namespace engine {

class Mesh;
class Material;
class PropertySet;
class Texture;

// Pixels, with y up from the bottom edge. An empty rect means the whole target.
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool Empty() const { return width <= 0 || height <= 0; }
    bool operator==(const PixelRect&) const = default;
};

struct CameraView {
    Vec3 position{0, 0, 0};
    Quat rotation{1, 0, 0, 0};  // looks along +z of this rotation
    float fieldOfView = 60;     // vertical, degrees
    float nearPlane = 0.3f;     // metres
    float farPlane = 1000;
    PixelRect viewport;
    bool clearColor = true;
    bool clearDepth = true;
    Color background{0.5f, 0.6f, 0.7f, 1};
    bool drawSky = true;  // the sky takes the place of the background colour
};

struct Environment {
    Vec3 sunDirection{0.4f, -0.8f, 0.45f};  // the way the light travels
    Color sunColor{1.0f, 0.92f, 0.78f, 1};
    float sunIntensity = 1.0f;
    Color ambientSky{0.50f, 0.58f, 0.72f, 1};     // light from above
    Color ambientGround{0.34f, 0.31f, 0.30f, 1};  // bounced from below
    bool fog = true;
    Color fogColor{0.78f, 0.86f, 0.92f, 1};
    float fogStart = 40;  // metres from the camera
    float fogEnd = 220;
    Color skyTop{0.33f, 0.58f, 0.90f, 1};
    Color skyHorizon{0.78f, 0.86f, 0.92f, 1};
    Color skyBottom{0.62f, 0.66f, 0.70f, 1};
    float shadowDistance = 60;  // metres of view that receive shadows
    float shadowStrength = 0.85f;
};

struct MeshDraw {
    const Mesh* mesh = nullptr;
    uint32_t submesh = 0;
    const Material* material = nullptr;
    const PropertySet* overrides = nullptr;  // wins over the material; may be null
    Mat4 world{1.0f};
    // GPU skinning: one matrix per skin joint taking bind-pose mesh space to
    // world space (joint world x inverse bind); `world` then only places the
    // bounds used for culling.
    const Mat4* skinPalette = nullptr;
    uint32_t skinJointCount = 0;
    bool castShadows = true;
    bool receiveShadows = true;
    Color outlineColor{0, 0, 0, 0};
    float outlineWidth = 0;  // pixels; 0 draws none
};

// A picture laid on a surface: a quad at `position`, facing back along the
// rotation's forward (the way it was thrown), drawn over what is there.
struct DecalDraw {
    const Texture* texture = nullptr;  // null: a soft round spot
    Vec3 position{0, 0, 0};
    Quat rotation{1, 0, 0, 0};
    Vec2 size{1, 1};  // metres
    Color color{1, 1, 1, 1};
};

// The interface: screen pixels, y up. Quads take corners in the order
// bottom-left, bottom-right, top-right, top-left; uv v = 0 is the picture's top.
struct UiQuad {
    const Texture* texture = nullptr;  // null: plain colour
    Vec2 corners[4];
    Vec4 uvRect{0, 0, 1, 1};  // u0, v0 (top-left), u1, v1
    Color color{1, 1, 1, 1};

    static UiQuad FromRect(float x, float y, float width, float height, const Color& color,
                           const Texture* texture = nullptr);
};

// A model inside a page: interface space is screen pixels, depth toward the
// viewer as -z; the sun still lights it.
struct UiMesh {
    MeshDraw draw;
};

struct UiElement {
    enum class Kind : uint8_t { Quad, Mesh } kind = Kind::Quad;
    uint32_t index = 0;  // into quads or meshes
    PixelRect clip;      // empty: no clipping
};

struct DrawList {
    CameraView camera;
    Environment environment;
    std::vector<MeshDraw> meshes;
    std::vector<DecalDraw> decals;
    std::vector<UiQuad> uiQuads;
    std::vector<UiMesh> uiMeshes;
    std::vector<UiElement> ui;  // drawn in this order over the world
    // An opaque interface quad covers the whole target: the world is not
    // drawn at all (a full-screen page over the map, say).
    bool worldHidden = false;

    void AddQuad(const UiQuad& quad, const PixelRect& clip = {});
    void AddUiMesh(const MeshDraw& draw, const PixelRect& clip = {});
    // Called just before adding an opaque quad that covers the whole target:
    // the interface elements so far and the world would all be painted over,
    // so they are dropped and the world is hidden.
    void HideBelow();
    void Clear();
};

struct RenderStats {
    uint32_t drawCalls = 0;
    uint64_t triangles = 0;
    uint32_t culled = 0;           // mesh draws outside the view
    uint32_t shadowDrawCalls = 0;  // included in drawCalls
};

}  // namespace engine

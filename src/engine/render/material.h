// How a surface is shaded: a kind and a set of named parameters. Renderers
// hold a material (shared, swappable) and their own overrides, which win over
// the material's values and can be cleared. The names are the ones content and
// game code write:
//   _BaseColor (colour), _BaseMap (texture), _BaseMap_ST (vector: tiling xy,
//   offset zw), _EmissionColor (colour), _Fill (float, object-space x beyond
//   which a bar reads as empty), and the height dissolve: _Progress (0..1),
//   _BasePosition (vector, in the mesh's own space), _MinElevation,
//   _MaxElevation (floats, above it), _DissolveEdgeColor (colour). The
//   dissolve front is a level of the mesh's own height, so it climbs the
//   model the same way in the world and inside a page.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "engine/base/math.h"

namespace engine {

class Texture;

enum class Shading : uint8_t {
    Lit,          // sun, ambient, shadows, fog
    Unlit,        // its colour as it is, fogged
    Transparent,  // lit and alpha blended, drawn after the opaque world
    Additive,     // unlit and added: flashes, tracers, glows
};

class PropertySet {
public:
    using Value = std::variant<float, Vec4, std::shared_ptr<Texture>>;

    void SetFloat(const std::string& name, float value) { Set(name, value); }
    void SetVector(const std::string& name, const Vec4& value) { Set(name, value); }
    void SetColor(const std::string& name, const Color& value) { Set(name, value.ToVec4()); }
    void SetTexture(const std::string& name, std::shared_ptr<Texture> value) { Set(name, std::move(value)); }

    // Null when absent or of another type.
    const float* GetFloat(const std::string& name) const { return Get<float>(name); }
    const Vec4* GetVector(const std::string& name) const { return Get<Vec4>(name); }
    const std::shared_ptr<Texture>* GetTexture(const std::string& name) const {
        return Get<std::shared_ptr<Texture>>(name);
    }
    bool Has(const std::string& name) const;
    void Remove(const std::string& name);
    void Clear() { m_Entries.clear(); }
    bool Empty() const { return m_Entries.empty(); }

private:
    void Set(const std::string& name, Value value);
    template <typename T>
    const T* Get(const std::string& name) const {
        for (const auto& [key, value] : m_Entries) {
            if (key == name) return std::get_if<T>(&value);
        }
        return nullptr;
    }

    // Few entries each: a flat list beats a map.
    std::vector<std::pair<std::string, Value>> m_Entries;
};

class Material {
public:
    // "materials/enemy_flash": content/materials/enemy_flash.json.
    static constexpr const char* kAssetKind = "material";

    explicit Material(std::string name = {}, Shading shading = Shading::Lit);

    const std::string& Name() const { return m_Name; }
    Shading GetShading() const { return m_Shading; }
    void SetShading(Shading shading) { m_Shading = shading; }
    bool DoubleSided() const { return m_DoubleSided; }
    void SetDoubleSided(bool doubleSided) { m_DoubleSided = doubleSided; }

    PropertySet& Properties() { return m_Properties; }
    const PropertySet& Properties() const { return m_Properties; }

private:
    std::string m_Name;
    Shading m_Shading;
    bool m_DoubleSided = false;
    PropertySet m_Properties;
};

// The parameters a draw ends up with: overrides over the material over defaults.
struct SurfaceParams {
    Vec4 baseColor{1, 1, 1, 1};
    Vec4 emission{0, 0, 0, 0};
    Vec4 baseMapST{1, 1, 0, 0};
    const Texture* baseMap = nullptr;
    bool hasFill = false;
    float fill = 0;
    bool dissolve = false;
    float progress = 1;
    Vec4 basePosition{0, 0, 0, 0};
    float minElevation = 0;
    float maxElevation = 1;
    Vec4 dissolveEdge{1.0f, 0.55f, 0.1f, 1};

    static SurfaceParams Resolve(const Material& material, const PropertySet* overrides);
    // Equal in all but the colours, which instances carry apart.
    bool BatchesWith(const SurfaceParams& other) const;
};

}  // namespace engine

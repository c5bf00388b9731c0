/*
 * Keeps shading values by name and flattens them into the fixed set of parameters a draw uses. A
 * name has at most one entry, since Set replaces before it appends, so lookups can stop at the
 * first match. Resolve asks the overrides first, then the material, and keeps the default where
 * neither answers.
 */
#include "engine/render/material.h"

namespace engine {

bool PropertySet::Has(const std::string& name) const {
    for (const auto& entry : m_Entries) {
        if (entry.first == name) return true;
    }
    return false;
}

void PropertySet::Remove(const std::string& name) {
    std::erase_if(m_Entries, [&](const auto& entry) { return entry.first == name; });
}

// Replacing may also change the type: after a float and then a vector under one name, GetFloat
// gives null.
void PropertySet::Set(const std::string& name, Value value) {
    for (auto& entry : m_Entries) {
        if (entry.first == name) {
            entry.second = std::move(value);
            return;
        }
    }
    m_Entries.emplace_back(name, std::move(value));
}

Material::Material(std::string name, Shading shading) : m_Name(std::move(name)), m_Shading(shading) {}

SurfaceParams SurfaceParams::Resolve(const Material& material, const PropertySet* overrides) {
    const PropertySet& base = material.Properties();
    auto vector = [&](const char* name) -> const Vec4* {
        // An override of another type reads as null here, so the material's value shows through.
        const Vec4* value = overrides ? overrides->GetVector(name) : nullptr;
        return value ? value : base.GetVector(name);
    };
    auto number = [&](const char* name) -> const float* {
        const float* value = overrides ? overrides->GetFloat(name) : nullptr;
        return value ? value : base.GetFloat(name);
    };
    SurfaceParams params;
    if (const Vec4* v = vector("_BaseColor")) params.baseColor = *v;
    if (const Vec4* v = vector("_EmissionColor")) params.emission = *v;
    if (const Vec4* v = vector("_BaseMap_ST")) params.baseMapST = *v;
    const std::shared_ptr<Texture>* map = overrides ? overrides->GetTexture("_BaseMap") : nullptr;
    if (!map) map = base.GetTexture("_BaseMap");
    // A stored null texture still counts as found: as an override it hides the material's map.
    if (map) params.baseMap = map->get();
    // Presence alone switches the effect on, so a _Fill of 0 still sets hasFill.
    if (const float* f = number("_Fill")) {
        params.hasFill = true;
        params.fill = *f;
    }
    if (const float* f = number("_Progress")) {
        params.dissolve = true;
        params.progress = *f;
    }
    if (const Vec4* v = vector("_BasePosition")) params.basePosition = *v;
    if (const float* f = number("_MinElevation")) params.minElevation = *f;
    if (const float* f = number("_MaxElevation")) params.maxElevation = *f;
    if (const Vec4* v = vector("_DissolveEdgeColor")) params.dissolveEdge = *v;
    return params;
}

// Floats must match exactly. Only baseColor and emission are left out; dissolveEdge, though a
// colour, splits a batch.
bool SurfaceParams::BatchesWith(const SurfaceParams& other) const {
    return baseMapST == other.baseMapST && baseMap == other.baseMap && hasFill == other.hasFill && fill == other.fill &&
           dissolve == other.dissolve && progress == other.progress && basePosition == other.basePosition &&
           minElevation == other.minElevation && maxElevation == other.maxElevation &&
           dissolveEdge == other.dissolveEdge;
}

}  // namespace engine

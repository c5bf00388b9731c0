/*
 * Turns asset names and JSON into models, textures and materials. One loader for each asset kind
 * is registered during static initialisation, and each loader maps a name to a file under the
 * content root by trying extensions. A name with no file is logged and gives null. Materials go
 * one step further: ReadMaterial walks the parsed object and passes each entry of "properties" to
 * ReadProperty, which may load a texture asset in turn, so reading one material can open several
 * files.
 */
#include "engine/render/render_assets.h"

#include <nlohmann/json.hpp>

#include "engine/base/file.h"
#include "engine/base/log.h"
#include "engine/content/assets.h"
#include "engine/render/material.h"
#include "engine/render/model.h"
#include "engine/render/texture.h"

namespace engine {
namespace {

bool ReadShading(const Json& json, Shading* out) {
    static const std::pair<const char*, Shading> kNames[] = {{"Lit", Shading::Lit},
                                                             {"Unlit", Shading::Unlit},
                                                             {"Transparent", Shading::Transparent},
                                                             {"Additive", Shading::Additive}};
    // Asking the library for a string from any other JSON type throws, so the type is tested
    // first. Names match exactly, case included, and out is left alone on failure.
    if (!json.is_string()) return false;
    for (const auto& [name, shading] : kNames) {
        if (json.get<std::string>() == name) {
            *out = shading;
            return true;
        }
    }
    return false;
}

bool ReadProperty(const std::string& name, const Json& value, const std::string& origin, PropertySet* out) {
    if (value.is_number()) {
        out->SetFloat(name, value.get<float>());
        return true;
    }
    // Exactly four numbers make a vector: [2, 2, 0, 0] passes, while [2, 2] or a list holding a
    // string falls through to the error at the end.
    if (value.is_array() && value.size() == 4 &&
        std::all_of(value.begin(), value.end(), [](const Json& v) { return v.is_number(); })) {
        out->SetVector(
            name, Vec4(value[0].get<float>(), value[1].get<float>(), value[2].get<float>(), value[3].get<float>()));
        return true;
    }
    if (value.is_string()) {
        std::string text = value.get<std::string>();
        Color color;
        // Colour comes before texture, so a texture whose name FromHex accepts can't be reached
        // from a material.
        if (Color::FromHex(text.c_str(), &color)) {
            out->SetColor(name, color);
            return true;
        }
        Asset<Texture> texture = Asset<Texture>::Load(text);
        if (!texture) {
            log::Error("{}: properties.{}: no texture \"{}\"", origin, name, text);
            return false;
        }
        out->SetTexture(name, texture.Shared());
        return true;
    }
    log::Error("{}: properties.{}: must be a number, a list of four, a colour or a texture name", origin, name);
    return false;
}

std::shared_ptr<void> LoadModelAsset(const std::string& name) {
    // The order is the priority: with both files present, the .glb is loaded.
    for (const char* extension : {".glb", ".gltf"}) {
        std::string path = content::PathOf(name + extension);
        if (file::Exists(path)) return LoadModel(path);
    }
    log::Error("{}: no such model (looked for .glb and .gltf under {})", name, content::Root());
    return nullptr;
}

std::shared_ptr<void> LoadTextureAsset(const std::string& name) {
    std::string png = content::PathOf(name + ".png");
    if (file::Exists(png)) return Texture::LoadPng(png);
    std::string svg = content::PathOf(name + ".svg");
    if (file::Exists(svg)) return Texture::LoadSvg(svg, 0, 0);
    log::Error("{}: no such picture (looked for .png and .svg under {})", name, content::Root());
    return nullptr;
}

std::shared_ptr<void> LoadMaterialAsset(const std::string& name) {
    std::string path = content::PathOf(name + ".json");
    std::optional<std::string> text = file::Read(path);
    if (!text) {
        log::Error("{}: no such material ({})", name, path);
        return nullptr;
    }
    Json json;
    if (!ParseJson(*text, path, &json)) return nullptr;
    // The path goes on as the origin, so errors point to the file and the material takes the
    // file's stem as its name.
    return ReadMaterial(json, path);
}

// Initialising this constant is what registers the loaders; nothing reads its value. It runs
// before main, so RegisterAssetKind can't depend on set-up done there.
[[maybe_unused]] const bool kRegistered = [] {
    RegisterAssetKind(ModelAsset::kAssetKind, LoadModelAsset);
    RegisterAssetKind(Texture::kAssetKind, LoadTextureAsset);
    RegisterAssetKind(Material::kAssetKind, LoadMaterialAsset);
    return true;
}();

}  // namespace

// Strict on purpose of the format: one unknown key or bad value rejects the whole material, and
// the half-filled object is dropped. Absent keys keep the defaults of Material, so {} is valid.
std::shared_ptr<Material> ReadMaterial(const Json& json, const std::string& origin) {
    if (!json.is_object()) {
        log::Error("{}: a material must be an object", origin);
        return nullptr;
    }
    auto material = std::make_shared<Material>(file::Stem(origin));
    for (const auto& [key, value] : json.items()) {
        if (key == "shading") {
            Shading shading;
            if (!ReadShading(value, &shading)) {
                log::Error("{}: shading: must be Lit, Unlit, Transparent or Additive", origin);
                return nullptr;
            }
            material->SetShading(shading);
        } else if (key == "doubleSided" && value.is_boolean()) {
            material->SetDoubleSided(value.get<bool>());
        } else if (key == "properties" && value.is_object()) {
            for (const auto& [name, property] : value.items()) {
                if (!ReadProperty(name, property, origin, &material->Properties())) return nullptr;
            }
        } else {
            // A known key with the wrong type lands here too, such as "doubleSided": 1, because
            // the type test is part of the branch condition.
            log::Error("{}: {}: not a material field, or of the wrong type", origin, key);
            return nullptr;
        }
    }
    return material;
}

}  // namespace engine

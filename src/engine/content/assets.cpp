/*
 * Finds the content folder and loads assets by kind and name, sharing each loaded object through
 * one cache. Other kinds go through a registered loader, while data assets are read here: the
 * JSON's "type" picks a registered type, which makes the object and supplies the table that fills
 * its fields. Failed loads are not cached, so a later request tries again.
 */
#include "engine/content/assets.h"

#include <cstdlib>
#include <filesystem>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <unordered_map>
#include <unordered_set>

#include "build_config.h"
#include "engine/base/file.h"
#include "engine/base/log.h"

namespace engine {

// DataAsset's friend, through which the loader writes the private name.
struct DataAssetAccess {
    static void SetName(DataAsset& asset, const std::string& name) { asset.m_AssetName = name; }
};

namespace content {
namespace {
std::string& RootStorage() {
    // Runs once, on the first use of the root, so a later change to the environment variable has
    // no effect.
    static std::string root = [] {
        if (const char* fromEnvironment = std::getenv("HOLDFIRE_CONTENT")) return std::string(fromEnvironment);
        std::error_code error;
        auto self = std::filesystem::read_symlink("/proc/self/exe", error);
        if (!error) {
            // build/<preset>/program and build/<preset>/tests/program sit below the repository.
            for (auto folder = self.parent_path(); !folder.empty() && folder != folder.root_path();
                 folder = folder.parent_path()) {
                // The nearest folder wins: for /repo/build/debug/tests/program the search tries
                // tests, debug, build and then /repo.
                auto candidate = folder / "content";
                if (std::filesystem::is_directory(candidate, error)) return candidate.string();
            }
        }
        return std::string(HOLDFIRE_SOURCE_CONTENT);
    }();
    return root;
}
}  // namespace

const std::string& Root() { return RootStorage(); }
void SetRoot(std::string root) { RootStorage() = std::move(root); }
std::string PathOf(const std::string& relative) { return file::Join(Root(), relative); }
}  // namespace content

namespace {
struct AssetRegistry {
    std::unordered_map<std::string, AssetLoader> loaders;
    // Keyed by kind and name, so a model and a sound may share a name.
    std::map<std::pair<std::string, std::string>, std::shared_ptr<void>> cache;
    std::unordered_map<std::string, DataAssetType> dataTypes;
    std::unordered_set<std::string> loadingData;
};

AssetRegistry& Registry() {
    static AssetRegistry registry;
    return registry;
}
}  // namespace

void RegisterAssetKind(const std::string& kind, AssetLoader loader) { Registry().loaders[kind] = std::move(loader); }

std::shared_ptr<void> LoadAsset(const std::string& kind, const std::string& name, std::string* error) {
    AssetRegistry& registry = Registry();
    auto key = std::make_pair(kind, name);
    auto cached = registry.cache.find(key);
    if (cached != registry.cache.end()) return cached->second;
    auto loader = registry.loaders.find(kind);
    if (loader == registry.loaders.end()) {
        if (error) *error = fmt::format("no loader for {} assets", kind);
        return nullptr;
    }
    auto loaded = loader->second(name);
    if (!loaded) {
        if (error) *error = fmt::format("{} \"{}\" could not be loaded", kind, name);
        return nullptr;
    }
    registry.cache[key] = loaded;
    return loaded;
}

// Objects still held elsewhere stay alive, but the next load makes a new one beside them.
void ForgetAssets() { Registry().cache.clear(); }

void RegisterDataAssetType(DataAssetType type) {
    std::string name = type.name;
    Registry().dataTypes[name] = std::move(type);
}

const DataAssetType* FindDataAssetType(const std::string& name) {
    auto found = Registry().dataTypes.find(name);
    return found == Registry().dataTypes.end() ? nullptr : &found->second;
}

// The error pointer must not be null here, unlike in LoadAsset.
std::shared_ptr<DataAsset> LoadDataAsset(const std::string& name, std::string* error) {
    AssetRegistry& registry = Registry();
    auto key = std::make_pair(std::string("data"), name);
    auto cached = registry.cache.find(key);
    if (cached != registry.cache.end()) return std::static_pointer_cast<DataAsset>(cached->second);

    std::string path = content::PathOf("data/" + name + ".json");
    auto text = file::Read(path);
    if (!text) {
        *error = fmt::format("no data asset \"{}\" (data/{}.json)", name, name);
        return nullptr;
    }
    // Reading a reference field can come back here. If A refers to B and B to A, the second
    // request for A finds its name still in the set and fails instead of recursing without end.
    // The cache cannot stop this, as an asset enters it only once fully read.
    if (registry.loadingData.count(name)) {
        *error = fmt::format("data asset \"{}\" refers to itself", name);
        return nullptr;
    }
    Json json;
    if (!ParseJson(*text, path, &json)) {
        *error = fmt::format("data asset \"{}\" is not valid JSON", name);
        return nullptr;
    }
    if (!json.is_object() || !json.contains("type") || !json["type"].is_string()) {
        *error = fmt::format("{}: a data asset needs \"type\"", path);
        return nullptr;
    }
    const DataAssetType* type = FindDataAssetType(json["type"].get<std::string>());
    if (!type) {
        *error = fmt::format("{}: unknown data asset type \"{}\"", path, json["type"].get<std::string>());
        return nullptr;
    }
    std::shared_ptr<DataAsset> asset = type->make();
    DataAssetAccess::SetName(*asset, name);
    // "type" has done its work and is not one of the asset's fields.
    json.erase("type");
    registry.loadingData.insert(name);
    ReadContext context;
    context.origin = path;
    // The owner function gives the address of the object as its own type, which the table's field
    // access needs.
    bool ok = ReadFields(*type->table, json, type->owner(asset.get()), context);
    // Taken out before the result is looked at, so that a failed asset is not mistaken for a cycle
    // on the next try.
    registry.loadingData.erase(name);
    if (!ok || context.errors) {
        *error = fmt::format("data asset \"{}\" has errors", name);
        return nullptr;
    }
    registry.cache[key] = asset;
    return asset;
}

}  // namespace engine

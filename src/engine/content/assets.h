// Assets by name: models, textures, sounds, data assets and templates are
// written in content as names ("models/soldier", "stages/sand_normal_a") and
// loaded once, then shared. Each library registers a loader for its kind.
#pragma once

#include <fmt/format.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/content/fields.h"

namespace engine {

namespace content {
// The content folder: $HOLDFIRE_CONTENT, else beside the program's build, else
// the source tree's.
const std::string& Root();
void SetRoot(std::string root);
std::string PathOf(const std::string& relative);
}  // namespace content

// A loader gets the asset's name and returns the loaded object or null,
// having logged why.
using AssetLoader = std::function<std::shared_ptr<void>(const std::string& name)>;
void RegisterAssetKind(const std::string& kind, AssetLoader loader);
std::shared_ptr<void> LoadAsset(const std::string& kind, const std::string& name, std::string* error);
void ForgetAssets();  // tests: drop the cache

// A shared asset. T names its kind with `static constexpr const char* kAssetKind`.
template <typename T>
class Asset {
public:
    Asset() = default;
    Asset(std::string name, std::shared_ptr<T> value) : m_Name(std::move(name)), m_Value(std::move(value)) {}
    static Asset Load(const std::string& name) {
        std::string error;
        auto loaded = std::static_pointer_cast<T>(LoadAsset(T::kAssetKind, name, &error));
        return loaded ? Asset(name, loaded) : Asset();
    }

    T* Get() const { return m_Value.get(); }
    T* operator->() const { return m_Value.get(); }
    T& operator*() const { return *m_Value; }
    explicit operator bool() const { return m_Value != nullptr; }
    const std::string& Name() const { return m_Name; }
    const std::shared_ptr<T>& Shared() const { return m_Value; }

private:
    std::string m_Name;
    std::shared_ptr<T> m_Value;
};

template <typename Target>
struct FieldTypeProvider<Asset<Target>> {
    static const FieldType& Get();
};

template <typename Target>
const FieldType& FieldTypeProvider<Asset<Target>>::Get() {
    using T = Asset<Target>;
    static const FieldType type = [] {
        FieldType made;
        made.kind = FieldKind::Asset;
        made.assetKind = Target::kAssetKind;
        made.name = made.assetKind;
        made.copy = &detail::CopyAssign<T>;
        made.loadAsset = [](void* value, const std::string& name, std::string* error) {
            auto loaded = std::static_pointer_cast<Target>(LoadAsset(Target::kAssetKind, name, error));
            if (!loaded) return false;
            *static_cast<T*>(value) = T(name, loaded);
            return true;
        };
        made.assetName = [](const void* value) { return static_cast<const T*>(value)->Name(); };
        return made;
    }();
    return type;
}

// A data asset: a shared, described object in content/data/**.json,
// {"type": "cStageData", ...fields}. Shared by every user; may be written
// at run time.
class DataAsset {
public:
    virtual ~DataAsset() = default;
    static constexpr const char* kAssetKind = "data";
    const std::string& AssetName() const { return m_AssetName; }

private:
    friend struct DataAssetAccess;
    std::string m_AssetName;
};

struct DataAssetType {
    std::string name;
    std::function<std::shared_ptr<DataAsset>()> make;
    void* (*owner)(DataAsset*) = nullptr;  // the asset as its own type, for field access
    const FieldTable* table = nullptr;
};
void RegisterDataAssetType(DataAssetType type);
const DataAssetType* FindDataAssetType(const std::string& name);

// A typed reference to a data asset: Asset<cStageData> checks the type.
template <typename T>
requires std::is_base_of_v<DataAsset, T>
class DataRef {
public:
    DataRef() = default;
    explicit DataRef(std::shared_ptr<T> value) : m_Value(std::move(value)) {}
    T* Get() const { return m_Value.get(); }
    T* operator->() const { return m_Value.get(); }
    T& operator*() const { return *m_Value; }
    explicit operator bool() const { return m_Value != nullptr; }
    const std::shared_ptr<T>& Shared() const { return m_Value; }
    std::string Name() const { return m_Value ? m_Value->AssetName() : std::string(); }

private:
    std::shared_ptr<T> m_Value;
};

std::shared_ptr<DataAsset> LoadDataAsset(const std::string& name, std::string* error);

template <typename Target>
struct FieldTypeProvider<DataRef<Target>> {
    static const FieldType& Get();
};

template <typename Target>
const FieldType& FieldTypeProvider<DataRef<Target>>::Get() {
    using T = DataRef<Target>;
    static const FieldType type = [] {
        FieldType made;
        made.kind = FieldKind::Asset;
        made.assetKind = std::string("data asset ") + std::string(Target::kTypeName);
        made.name = made.assetKind;
        made.copy = &detail::CopyAssign<T>;
        made.loadAsset = [](void* value, const std::string& name, std::string* error) {
            auto loaded = LoadDataAsset(name, error);
            if (!loaded) return false;
            auto typed = std::dynamic_pointer_cast<Target>(loaded);
            if (!typed) {
                *error = fmt::format("{} is not a {}", name, Target::kTypeName);
                return false;
            }
            *static_cast<T*>(value) = T(typed);
            return true;
        };
        made.assetName = [](const void* value) { return static_cast<const T*>(value)->Name(); };
        return made;
    }();
    return type;
}

}  // namespace engine

// Put first in a data asset's class body.
#define ENGINE_DATA_ASSET(Class) \
public:                          \
    static constexpr std::string_view kTypeName = #Class;

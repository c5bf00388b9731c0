// A model as loaded from a glTF file, already in the game's left-handed space:
// the node tree with names and local poses, meshes, materials, skins and
// animation clips. Plain data, read by the mesh renderers and the animation
// library alike.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/math.h"

namespace engine {

class Mesh;
class Material;

struct ModelNode {
    std::string name;
    int parent = -1;
    std::vector<int> children;
    Vec3 position{0, 0, 0};
    Quat rotation{1, 0, 0, 0};
    Vec3 scale{1, 1, 1};
    int mesh = -1;  // into ModelAsset::meshes
    int skin = -1;  // into ModelAsset::skins
};

struct ModelMesh {
    std::shared_ptr<Mesh> mesh;
    std::vector<int> materials;  // one per submesh, into ModelAsset::materials; -1: default
};

struct ModelSkin {
    std::string name;
    std::vector<int> joints;  // nodes; a vertex's joint index points into this list
    std::vector<Mat4> inverseBindMatrices;
    int skeleton = -1;  // the common root node, when the file names one
};

enum class Interpolation : uint8_t { Linear, Step };
enum class ChannelTarget : uint8_t { Translation, Rotation, Scale };

struct AnimationChannel {
    int node = -1;
    ChannelTarget target = ChannelTarget::Translation;
    Interpolation interpolation = Interpolation::Linear;
    std::vector<float> times;  // seconds, rising
    std::vector<Vec4> values;  // xyz, or a rotation as x, y, z, w
};

struct AnimationEvent {
    float time = 0;  // seconds
    std::string name;
};

struct AnimationClip {
    std::string name;
    float length = 0;  // seconds: the last key
    std::vector<AnimationChannel> channels;
    std::vector<AnimationEvent> events;  // by time
};

struct ModelAsset {
    static constexpr const char* kAssetKind = "model";  // "models/soldier": content/models/soldier.glb

    std::string source;  // the file it came from
    std::vector<ModelNode> nodes;
    std::vector<int> roots;
    std::vector<ModelMesh> meshes;
    std::vector<std::shared_ptr<Material>> materials;
    std::vector<ModelSkin> skins;
    std::vector<AnimationClip> clips;

    int FindNode(const std::string& name) const;  // -1 when absent
    // A node's pose relative to the model's root, from the file's local poses.
    Mat4 NodeToModel(int node) const;
    const AnimationClip* FindClip(const std::string& name) const;
};

// Loads a .glb or .gltf file. A broken file logs an error naming it and the
// place, and gives null.
std::shared_ptr<ModelAsset> LoadModel(const std::string& path);
// The same from bytes in memory; origin names them in errors, and binary
// chooses the .glb form.
std::shared_ptr<ModelAsset> LoadModelFromMemory(const std::string& bytes, const std::string& origin, bool binary);

}  // namespace engine

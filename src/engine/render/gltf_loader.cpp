// The one home of TinyGLTF's implementation; pictures inside models decode
// through Debian's stb_image library.
#define TINYGLTF_IMPLEMENTATION
#define TINYGLTF_NO_STB_IMAGE_WRITE
#define TINYGLTF_NO_INCLUDE_STB_IMAGE
#include <stb_image.h>
#include <tiny_gltf.h>

#include <glm/gtc/type_ptr.hpp>
#include <glm/gtx/matrix_decompose.hpp>

#include "engine/base/file.h"
#include "engine/base/log.h"
#include "engine/render/gltf_convert.h"
#include "engine/render/gltf_reader.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/model.h"
#include "engine/render/texture.h"

namespace engine {
namespace gltf {

// The mirror is its own inverse, so the result takes mirrored points to mirrored points. A
// translation of (2, 3, 4) becomes (-2, 3, 4), while m[0][0] is flipped twice and stays.
Mat4 MirrorX(const Mat4& m) {
    Mat4 mirror(1.0f);
    mirror[0][0] = -1.0f;
    return mirror * m * mirror;
}

// The sRGB curve: a straight piece near black, where the power curve would be too steep, and a
// power above it. Linear 0.5 becomes about 0.735.
float LinearToDisplay(float value) {
    if (value <= 0.0031308f) return value * 12.92f;
    return 1.055f * std::pow(value, 1.0f / 2.4f) - 0.055f;
}

namespace {

// TinyGLTF marks an absent reference with -1, so this turns down both absent references and ones
// past the end.
template <typename T>
bool InRange(int index, const std::vector<T>& list) {
    return index >= 0 && index < static_cast<int>(list.size());
}

bool ConvertNodes(const tinygltf::Model& model, const std::string& origin, ModelAsset* asset) {
    // All nodes must exist before the loop: a node may name a child that comes later, whose parent
    // is then set ahead of its turn. It also keeps the `node` reference valid.
    asset->nodes.resize(model.nodes.size());
    for (size_t n = 0; n < model.nodes.size(); ++n) {
        const tinygltf::Node& source = model.nodes[n];
        ModelNode& node = asset->nodes[n];
        node.name = source.name;
        // A mesh or skin that is absent or out of range becomes -1 without an error; the node
        // itself stays.
        node.mesh = InRange(source.mesh, model.meshes) ? source.mesh : -1;
        node.skin = InRange(source.skin, model.skins) ? source.skin : -1;
        if (source.matrix.size() == 16) {
            float values[16];
            for (int i = 0; i < 16; ++i) values[i] = static_cast<float>(source.matrix[i]);
            // Mirrored before it is split, so position, rotation and scale come out in the game's
            // space. Skew and perspective are dropped, as only those three are kept.
            Mat4 matrix = MirrorX(glm::make_mat4(values));
            Vec3 skew;
            Vec4 perspective;
            glm::decompose(matrix, node.scale, node.rotation, node.position, skew, perspective);
        } else {
            if (source.translation.size() == 3) {
                // Parts the file leaves out keep the defaults of ModelNode.
                node.position = MirrorX(Vec3(source.translation[0], source.translation[1], source.translation[2]));
            }
            if (source.rotation.size() == 4) {
                Quat q(static_cast<float>(source.rotation[3]), static_cast<float>(source.rotation[0]),
                       static_cast<float>(source.rotation[1]), static_cast<float>(source.rotation[2]));
                node.rotation = MirrorX(glm::normalize(q));
            }
            if (source.scale.size() == 3) node.scale = Vec3(source.scale[0], source.scale[1], source.scale[2]);
        }
        for (int child : source.children) {
            // Gives each node at most one parent. A child listed twice, even by the same node,
            // fails here too, since its parent is set the first time.
            if (!InRange(child, model.nodes) || asset->nodes[child].parent >= 0 || child == static_cast<int>(n)) {
                log::Error("{}: nodes[{}].children: node {} is missing or has a parent already", origin, n, child);
                return false;
            }
            asset->nodes[child].parent = static_cast<int>(n);
            node.children.push_back(child);
        }
    }
    // One parent each still allows a ring, such as node 0 under 1 and 1 under 0. In a file of two
    // nodes the walk up from node 0 then reaches step 3, more than there are nodes, and is
    // stopped. NodeToModel would never end on such a ring.
    for (size_t n = 0; n < asset->nodes.size(); ++n) {
        int steps = 0;
        for (int up = asset->nodes[n].parent; up >= 0; up = asset->nodes[up].parent) {
            if (++steps > static_cast<int>(asset->nodes.size())) {
                log::Error("{}: nodes[{}]: its parents form a loop", origin, n);
                return false;
            }
        }
        // Roots can be told only now, when all children lists have been read.
        if (asset->nodes[n].parent < 0) asset->roots.push_back(static_cast<int>(n));
    }
    return true;
}

bool ConvertSkins(const tinygltf::Model& model, const AccessorReader& reader, ModelAsset* asset) {
    for (size_t s = 0; s < model.skins.size(); ++s) {
        const tinygltf::Skin& source = model.skins[s];
        ModelSkin skin;
        skin.name = source.name;
        skin.skeleton = InRange(source.skeleton, model.nodes) ? source.skeleton : -1;
        for (int joint : source.joints) {
            // A bad joint fails the load, unlike a bad skeleton above: vertices refer to joints by
            // their position in this list, so leaving one out would shift those after it.
            if (!InRange(joint, model.nodes)) {
                log::Error("{}: skins[{}].joints: no node {}", reader.Origin(), s, joint);
                return false;
            }
            skin.joints.push_back(joint);
        }
        // glTF takes identity matrices when a skin gives none.
        skin.inverseBindMatrices.assign(skin.joints.size(), Mat4(1.0f));
        if (source.inverseBindMatrices >= 0) {
            std::vector<float> values;
            std::string place = fmt::format("skins[{}].inverseBindMatrices", s);
            if (!reader.Floats(source.inverseBindMatrices, 16, place, &values)) return false;
            // Three joints need exactly 48 floats; the loop below reads 16 for each joint.
            if (values.size() != skin.joints.size() * 16) {
                log::Error("{}: {}: {} matrices for {} joints", reader.Origin(), place, values.size() / 16,
                           skin.joints.size());
                return false;
            }
            for (size_t j = 0; j < skin.joints.size(); ++j) {
                skin.inverseBindMatrices[j] = MirrorX(glm::make_mat4(&values[j * 16]));
            }
        }
        asset->skins.push_back(std::move(skin));
    }
    return true;
}

// Returns null when there is no usable picture, and the material is then made without one. Each
// call makes a new texture, so two materials with the same picture hold separate copies.
std::shared_ptr<Texture> ConvertImage(const tinygltf::Model& model, int textureIndex, const std::string& origin) {
    if (!InRange(textureIndex, model.textures)) return nullptr;
    int source = model.textures[textureIndex].source;
    if (!InRange(source, model.images)) return nullptr;
    const tinygltf::Image& image = model.images[source];
    if (image.bits != 8 || image.component < 1 || image.component > 4 ||
        image.image.size() < static_cast<size_t>(image.width) * image.height * image.component) {
        log::Warning("{}: images[{}]: only 8-bit pictures are used; drawn without it", origin, source);
        return nullptr;
    }
    // Alpha starts at 255, so pictures with one or three components come out opaque.
    std::vector<uint8_t> rgba(static_cast<size_t>(image.width) * image.height * 4, 255);
    for (size_t i = 0; i < static_cast<size_t>(image.width) * image.height; ++i) {
        const unsigned char* p = &image.image[i * image.component];
        // With one or two components the first is grey and is repeated for red, green and blue.
        // Alpha, where there is one, is the last component: p[1] of two, p[3] of four.
        for (int c = 0; c < 3; ++c) rgba[i * 4 + c] = p[image.component >= 3 ? c : 0];
        if (image.component == 2 || image.component == 4) rgba[i * 4 + 3] = p[image.component - 1];
    }
    std::string name = image.name.empty() ? fmt::format("{}#image{}", origin, source) : image.name;
    return std::make_shared<Texture>(name, image.width, image.height, std::move(rgba));
}

void ConvertMaterials(const tinygltf::Model& model, const std::string& origin, ModelAsset* asset) {
    for (const tinygltf::Material& source : model.materials) {
        bool unlit = source.extensions.count("KHR_materials_unlit") > 0;
        // Blending wins over unlit, so a material with both becomes Transparent. Other alpha modes
        // are drawn as solid surfaces.
        Shading shading = source.alphaMode == "BLEND" ? Shading::Transparent : (unlit ? Shading::Unlit : Shading::Lit);
        auto material = std::make_shared<Material>(source.name, shading);
        material->SetDoubleSided(source.doubleSided);
        const std::vector<double>& base = source.pbrMetallicRoughness.baseColorFactor;
        if (base.size() == 4) {
            // Alpha is coverage and not light, so it skips the conversion to display colours.
            material->Properties().SetColor(
                "_BaseColor",
                Color(LinearToDisplay(static_cast<float>(base[0])), LinearToDisplay(static_cast<float>(base[1])),
                      LinearToDisplay(static_cast<float>(base[2])), static_cast<float>(base[3])));
        }
        const std::vector<double>& emissive = source.emissiveFactor;
        // Black emission adds no light, so the property is left unset.
        if (emissive.size() == 3 && (emissive[0] > 0 || emissive[1] > 0 || emissive[2] > 0)) {
            material->Properties().SetColor("_EmissionColor", Color(LinearToDisplay(static_cast<float>(emissive[0])),
                                                                    LinearToDisplay(static_cast<float>(emissive[1])),
                                                                    LinearToDisplay(static_cast<float>(emissive[2]))));
        }
        if (auto texture = ConvertImage(model, source.pbrMetallicRoughness.baseColorTexture.index, origin)) {
            material->Properties().SetTexture("_BaseMap", std::move(texture));
        }
        // One material is added for each in the file, even when its picture could not be used, so
        // the file's material indices hold for this list.
        asset->materials.push_back(std::move(material));
    }
}

}  // namespace
}  // namespace gltf

// With duplicate names the first in file order wins; -1 means none.
int ModelAsset::FindNode(const std::string& name) const {
    for (size_t i = 0; i < nodes.size(); ++i) {
        if (nodes[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

Mat4 ModelAsset::NodeToModel(int node) const {
    Mat4 matrix(1.0f);
    // Parents were checked for loops at load.
    for (int at = node; at >= 0 && at < static_cast<int>(nodes.size()); at = nodes[at].parent) {
        // The walk goes upward, so each parent is multiplied on the left: a node at x 1 under a
        // parent at x 10 ends at x 11. An index out of range skips the loop and gives the
        // identity.
        matrix = math::Trs(nodes[at].position, nodes[at].rotation, nodes[at].scale) * matrix;
    }
    return matrix;
}

// The pointer leads into `clips` and is valid only while that list is not changed.
const AnimationClip* ModelAsset::FindClip(const std::string& name) const {
    for (const AnimationClip& clip : clips) {
        if (clip.name == name) return &clip;
    }
    return nullptr;
}

std::shared_ptr<ModelAsset> LoadModelFromMemory(const std::string& bytes, const std::string& origin, bool binary) {
    // The folder is where the parser looks for files the model names: "a/b/c.gltf" gives "a/b",
    // and an origin without a slash gives an empty folder.
    std::string folder = origin.substr(0, origin.find_last_of('/') == std::string::npos ? 0 : origin.find_last_of('/'));
    tinygltf::TinyGLTF parser;
    tinygltf::Model model;
    std::string error;
    std::string warning;
    bool parsed = binary ? parser.LoadBinaryFromMemory(&model, &error, &warning,
                                                       reinterpret_cast<const unsigned char*>(bytes.data()),
                                                       static_cast<unsigned>(bytes.size()), folder)
                         : parser.LoadASCIIFromString(&model, &error, &warning, bytes.data(),
                                                      static_cast<unsigned>(bytes.size()), folder);
    // Logged before the result is checked, so warnings show for models that fail as well.
    if (!warning.empty()) log::Warning("{}: {}", origin, warning);
    if (!parsed) {
        log::Error("{}: not a model that can be read: {}", origin, error.empty() ? "unknown fault" : error);
        return nullptr;
    }
    auto asset = std::make_shared<ModelAsset>();
    asset->source = origin;
    gltf::AccessorReader reader(model, origin);
    // The steps stop at the first that fails, and the half-filled asset is released with its
    // pointer. Materials come last and cannot fail the load.
    if (!gltf::ConvertNodes(model, origin, asset.get()) || !gltf::ConvertMeshes(model, reader, asset.get()) ||
        !gltf::ConvertSkins(model, reader, asset.get()) || !gltf::ConvertClips(model, reader, asset.get())) {
        return nullptr;
    }
    gltf::ConvertMaterials(model, origin, asset.get());
    return asset;
}

std::shared_ptr<ModelAsset> LoadModel(const std::string& path) {
    std::optional<std::string> bytes = file::Read(path);
    if (!bytes) {
        log::Error("{}: cannot read the model file", path);
        return nullptr;
    }
    // The content decides and not the file's ending: binary glTF begins with these four letters,
    // and anything else is read as JSON text.
    bool binary = bytes->size() >= 4 && bytes->compare(0, 4, "glTF") == 0;
    return LoadModelFromMemory(*bytes, path, binary);
}

}  // namespace engine

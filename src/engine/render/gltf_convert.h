// The steps of turning a parsed glTF file into a ModelAsset, and the one
// change of handedness they all share: glTF is right-handed, the game's space
// left-handed, so x is mirrored once here and nowhere else. Mirroring x keeps
// a model's front on +z, the way every model is authored (docs/art.md).
#pragma once

#include <memory>

#include "engine/render/model.h"

namespace tinygltf {
class Model;
}

namespace engine::gltf {

class AccessorReader;

// Mirrors x: for points and directions, and S * m * S for matrices.
inline Vec3 MirrorX(const Vec3& v) { return {-v.x, v.y, v.z}; }
inline Quat MirrorX(const Quat& q) { return Quat(q.w, q.x, -q.y, -q.z); }
Mat4 MirrorX(const Mat4& m);

// File colours are linear; the game shades in display colours.
float LinearToDisplay(float value);

bool ConvertMeshes(const tinygltf::Model& model, const AccessorReader& reader, ModelAsset* asset);
bool ConvertClips(const tinygltf::Model& model, const AccessorReader& reader, ModelAsset* asset);

}  // namespace engine::gltf

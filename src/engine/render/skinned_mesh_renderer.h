// Draws a skinned mesh of a model, bent by the bones under its object. The
// bones are the objects named as the skin's joints, found below m_RootBone
// (this object when unset); when none is there, the model's node tree is made
// under this object once, so that animators find every node by name.
#pragma once

#include <vector>

#include "engine/render/mesh_renderer.h"
#include "engine/scene/ref.h"

namespace engine {

class SkinnedMeshRenderer : public MeshRenderer {
    ENGINE_COMPONENT(SkinnedMeshRenderer)
public:
    static void Describe(Fields<SkinnedMeshRenderer>& fields);

    void Collect(DrawList& list) override;
    // The bone of a joint, null until bound or once destroyed.
    Transform* Bone(size_t joint) const;
    size_t BoneCount() const { return m_Bones.size(); }

protected:
    bool WantsPart(const ModelNode& node) const override;
    void OnCreate() override;

private:
    void BindBones();
    void BuildNodes(int node, Transform& parent);

    Ref<Transform> m_RootBone;
    bool m_BuildBones = true;
    std::vector<Ref<Transform>> m_Bones;
    std::vector<Mat4> m_Palette;
    int m_Skin = -1;
    const ModelAsset* m_BoundModel = nullptr;  // the model the bones were found for
};

}  // namespace engine

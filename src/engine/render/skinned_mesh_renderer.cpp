/*
 * Finds a bone object for each joint of the model's skin and, at every Collect, turns their
 * current world matrices into the palette the mesh is drawn with. BindBones runs at creation and
 * again from Collect while no skin is bound or once the model has changed. m_Bones, m_Palette and
 * the skin's joints share one index.
 */
#include "engine/render/skinned_mesh_renderer.h"

#include "engine/content/templates.h"
#include "engine/render/draw_list.h"
#include "engine/scene/object.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(SkinnedMeshRenderer)

namespace {

// Searches depth first, starting with the root itself, so of several objects with the same name
// the first one met wins.
Transform* FindByName(Transform& root, const std::string& name) {
    if (root.GetObject().Name() == name) return &root;
    for (Transform* child : root.Children()) {
        if (Transform* found = FindByName(*child, name)) return found;
    }
    return nullptr;
}

}  // namespace

void SkinnedMeshRenderer::Describe(Fields<SkinnedMeshRenderer>& fields) {
    fields.Extends<MeshRenderer>();
    fields.Add("m_RootBone", &SkinnedMeshRenderer::m_RootBone);
    fields.Add("m_BuildBones", &SkinnedMeshRenderer::m_BuildBones);
}

bool SkinnedMeshRenderer::WantsPart(const ModelNode& node) const {
    return node.mesh >= 0 && node.skin >= 0 && (m_Mesh.empty() || node.name == m_Mesh);
}

void SkinnedMeshRenderer::OnCreate() { BindBones(); }

void SkinnedMeshRenderer::BindBones() {
    m_Bones.clear();
    // Reset before the early return below, so a failed binding reads as unbound and Collect tries
    // again.
    m_Skin = -1;
    m_BoundModel = m_Model.Get();
    const std::vector<Part>& parts = Parts();
    if (parts.empty() || !m_Model || parts[0].node < 0) return;
    m_Skin = m_Model->nodes[parts[0].node].skin;
    const ModelSkin& skin = m_Model->skins[m_Skin];
    Transform& root = m_RootBone ? *m_RootBone : GetTransform();
    // Only the first joint is looked for. If it is there, the skeleton counts as present and
    // nothing is built, which keeps a second binding from making duplicate objects.
    if (m_BuildBones && !skin.joints.empty() && !FindByName(root, m_Model->nodes[skin.joints[0]].name)) {
        for (int top : m_Model->roots) BuildNodes(top, root);
    }
    // A joint without an object still gets an empty entry; skipping it would shift later bones
    // onto the wrong joints.
    for (int joint : skin.joints) m_Bones.emplace_back(FindByName(root, m_Model->nodes[joint].name));
}

// Objects for the node and its children, at their local poses, without meshes.
void SkinnedMeshRenderer::BuildNodes(int node, Transform& parent) {
    const ModelNode& source = m_Model->nodes[node];
    Object& made = World::Current().CreateObject(source.name, &parent);
    made.GetTransform().SetLocalPose(source.position, source.rotation);
    made.GetTransform().SetLocalScale(source.scale);
    for (int child : source.children) BuildNodes(child, made.GetTransform());
}

Transform* SkinnedMeshRenderer::Bone(size_t joint) const {
    return joint < m_Bones.size() ? m_Bones[joint].Get() : nullptr;
}

void SkinnedMeshRenderer::Collect(DrawList& list) {
    if (m_Skin < 0 || m_BoundModel != m_Model.Get()) BindBones();
    if (m_Skin < 0) {
        // With no skin to bend by, the mesh is handed to the base class to draw as a rigid one.
        MeshRenderer::Collect(list);
        return;
    }
    const ModelSkin& skin = m_Model->skins[m_Skin];
    const Mat4& objectToWorld = GetTransform().LocalToWorld();
    m_Palette.resize(skin.joints.size());
    for (size_t j = 0; j < skin.joints.size(); ++j) {
        Transform* bone = m_Bones[j].Get();
        // A lost bone holds its pose from the file.
        Mat4 boneToWorld = bone ? bone->LocalToWorld() : objectToWorld * m_Model->NodeToModel(skin.joints[j]);
        // Read from the right: the inverse bind matrix takes a vertex from mesh space into the
        // joint's space, and the bone's matrix takes it to the world. The object's own matrix is
        // therefore not applied again in the skinned shader.
        m_Palette[j] = boneToWorld * skin.inverseBindMatrices[j];
    }
    AddDraws(list, objectToWorld, m_Palette.data(), static_cast<uint32_t>(m_Palette.size()));
}

}  // namespace engine

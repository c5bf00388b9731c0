/*
 * Turns a model, or a mesh made in code, into draw list entries, one for each submesh. SetModel
 * and SetMesh only mark the cached part list stale; the next read through Parts rebuilds it, even
 * from const queries such as the bounds. Slots are numbered across the parts in list order, and
 * GetMaterial and AddDraws must count them alike. Activation registers the renderer with the
 * current world's render system, and deactivation removes it.
 */
#include "engine/render/mesh_renderer.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/content/templates.h"
#include "engine/render/draw_list.h"
#include "engine/render/render_system.h"
#include "engine/scene/object.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(MeshRenderer)

void MeshRenderer::Describe(Fields<MeshRenderer>& fields) {
    fields.Add("m_Model", &MeshRenderer::m_Model);
    fields.Add("m_Mesh", &MeshRenderer::m_Mesh);
    fields.Add("m_Materials", &MeshRenderer::m_Materials);
    fields.Add("m_CastShadows", &MeshRenderer::m_CastShadows);
    fields.Add("m_ReceiveShadows", &MeshRenderer::m_ReceiveShadows);
    fields.Add("m_Outline", &MeshRenderer::m_Outline);
    fields.Add("m_OutlineColor", &MeshRenderer::m_OutlineColor);
    fields.Add("m_OutlineWidth", &MeshRenderer::m_OutlineWidth);
}

void MeshRenderer::SetModel(Asset<ModelAsset> model) {
    m_Model = std::move(model);
    m_Resolved = false;
}

void MeshRenderer::SetMesh(std::shared_ptr<Mesh> mesh) {
    m_CodeMesh = std::move(mesh);
    m_Resolved = false;
}

// Nodes without a mesh and skinned nodes are passed over, even when the name matches.
bool MeshRenderer::WantsPart(const ModelNode& node) const {
    if (node.mesh < 0 || node.skin >= 0) return false;
    return m_Mesh.empty() || node.name == m_Mesh;
}

// A mesh from code wins over the model, whichever was set last; setting it to null brings the
// model back. Its part lists no model materials, so its slots are null unless a swap or
// m_Materials fills them.
void MeshRenderer::Resolve() const {
    m_Resolved = true;
    m_Parts.clear();
    if (m_CodeMesh) {
        m_Parts.push_back({m_CodeMesh, Mat4(1.0f), {}, -1});
        return;
    }
    if (!m_Model) return;
    const ModelAsset& model = *m_Model;
    for (size_t n = 0; n < model.nodes.size(); ++n) {
        const ModelNode& node = model.nodes[n];
        if (!WantsPart(node)) continue;
        const ModelMesh& mesh = model.meshes[node.mesh];
        // A named part stands at the object itself; the whole model keeps its layout.
        Mat4 toObject = m_Mesh.empty() ? model.NodeToModel(static_cast<int>(n)) : Mat4(1.0f);
        m_Parts.push_back({mesh.mesh, toObject, mesh.materials, static_cast<int>(n)});
        // Where several nodes share the name, only the first is drawn.
        if (!m_Mesh.empty()) break;
    }
}

const std::vector<MeshRenderer::Part>& MeshRenderer::Parts() const {
    if (!m_Resolved) Resolve();
    return m_Parts;
}

size_t MeshRenderer::MaterialCount() const {
    size_t count = 0;
    for (const Part& part : Parts()) count += part.mesh->SubmeshCount();
    return count;
}

// Looks in the swaps, then m_Materials, then the model's own list; null means none of them has
// one. With parts of 2 and 3 submeshes, slot 3 passes the first part and becomes local index 1 in
// the second.
const Material* MeshRenderer::GetMaterial(size_t slot) const {
    if (slot < m_Swaps.size() && m_Swaps[slot]) return m_Swaps[slot].get();
    if (slot < m_Materials.size() && m_Materials[slot]) return m_Materials[slot].Get();
    size_t first = 0;
    for (const Part& part : Parts()) {
        size_t count = part.mesh->SubmeshCount();
        if (slot < first + count) {
            size_t local = slot - first;
            int index = local < part.modelMaterials.size() ? part.modelMaterials[local] : -1;
            return index >= 0 && m_Model ? m_Model->materials[index].get() : nullptr;
        }
        first += count;
    }
    return nullptr;
}

// Growing the list fills the gap with nulls, which count as no swap: setting slot 2 first leaves 0
// and 1 as they were. A null material undoes a swap.
void MeshRenderer::SetMaterial(size_t slot, std::shared_ptr<Material> material) {
    if (m_Swaps.size() <= slot) m_Swaps.resize(slot + 1);
    m_Swaps[slot] = std::move(material);
}

void MeshRenderer::SetMaterials(std::vector<std::shared_ptr<Material>> materials) { m_Swaps = std::move(materials); }

void MeshRenderer::SetOutlineStyle(const Color& color, float widthPixels) {
    m_OutlineColor = color;
    m_OutlineWidth = widthPixels;
}

Bounds MeshRenderer::LocalBounds() const {
    bool any = false;
    Bounds bounds;
    for (const Part& part : Parts()) {
        Bounds partBounds = part.mesh->LocalBounds().Transformed(part.toObject);
        // The first part replaces the default box, so that box never widens the result; it is
        // returned only when there are no parts.
        if (!any) bounds = partBounds;
        bounds.Encapsulate(partBounds.min);
        bounds.Encapsulate(partBounds.max);
        any = true;
    }
    return bounds;
}

Bounds MeshRenderer::WorldBounds() const { return LocalBounds().Transformed(GetTransform().LocalToWorld()); }

void MeshRenderer::OnActivate() { RenderSystem::Of(World::Current()).Add(*this); }

void MeshRenderer::OnDeactivate() { RenderSystem::Of(World::Current()).Remove(*this); }

void MeshRenderer::Collect(DrawList& list) { AddDraws(list, GetTransform().LocalToWorld(), nullptr, 0); }

// Collect is virtual, so a derived renderer's own draws are taken over too. They are appended to
// the world's meshes, copied to the interface with the new transform, then cut off again, leaving
// earlier entries untouched.
void MeshRenderer::CollectInterface(DrawList& list, const PixelRect& clip, const Vec3& origin, float scale) {
    const size_t first = list.meshes.size();
    Collect(list);
    // Moves origin to zero, scales, and moves back: with origin x 100 and scale 2, a point at 110
    // lands at 120.
    const Mat4 fit =
        glm::translate(Mat4(1.0f), origin) * glm::scale(Mat4(1.0f), Vec3(scale)) * glm::translate(Mat4(1.0f), -origin);
    for (size_t i = first; i < list.meshes.size(); ++i) {
        MeshDraw draw = list.meshes[i];
        draw.world = fit * draw.world;
        list.AddUiMesh(draw, clip);
    }
    list.meshes.resize(first);
}

void MeshRenderer::AddDraws(DrawList& list, const Mat4& objectToWorld, const Mat4* palette, uint32_t joints) {
    size_t slot = 0;
    for (const Part& part : Parts()) {
        // The slot runs on from part to part while submesh restarts at 0.
        for (uint32_t submesh = 0; submesh < part.mesh->SubmeshCount(); ++submesh, ++slot) {
            MeshDraw draw;
            draw.mesh = part.mesh.get();
            draw.submesh = submesh;
            draw.material = GetMaterial(slot);
            // Null stands for no overrides, which SurfaceParams::Resolve accepts.
            draw.overrides = m_Overrides.Empty() ? nullptr : &m_Overrides;
            draw.world = objectToWorld * part.toObject;
            draw.skinPalette = palette;
            draw.skinJointCount = joints;
            draw.castShadows = m_CastShadows;
            draw.receiveShadows = m_ReceiveShadows;
            draw.outlineColor = m_OutlineColor;
            // A width of 0 is how a draw says its outline is off; the colour is passed either way.
            draw.outlineWidth = m_Outline ? m_OutlineWidth : 0;
            list.meshes.push_back(draw);
        }
    }
}

}  // namespace engine

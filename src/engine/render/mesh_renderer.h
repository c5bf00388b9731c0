// Draws a model's meshes at its object. With m_Mesh empty it draws every
// unskinned mesh of the model at its place in the model; with a name, the one
// node (or mesh) of that name at the object itself. Material slots run over
// the submeshes in order; m_Materials swaps them, and the overrides set here
// win over every slot's values until cleared.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/content/assets.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/model.h"
#include "engine/scene/component.h"

namespace engine {

struct DrawList;
struct PixelRect;

// Renderers on this layer belong to a page: the interface draws them in its
// own order, and the world camera leaves them out.
inline constexpr int kInterfaceLayer = 5;

class MeshRenderer : public Component {
    ENGINE_COMPONENT(MeshRenderer)
public:
    static void Describe(Fields<MeshRenderer>& fields);

    const Asset<ModelAsset>& Model() const { return m_Model; }
    // The one node drawn; empty when the renderer draws the whole model.
    const std::string& MeshName() const { return m_Mesh; }
    void SetModel(Asset<ModelAsset> model);
    // A mesh made in code, drawn at the object with the given materials.
    void SetMesh(std::shared_ptr<Mesh> mesh);

    size_t MaterialCount() const;
    const Material* GetMaterial(size_t slot) const;
    void SetMaterial(size_t slot, std::shared_ptr<Material> material);
    void SetMaterials(std::vector<std::shared_ptr<Material>> materials);

    PropertySet& Overrides() { return m_Overrides; }
    void ClearOverrides() { m_Overrides.Clear(); }

    // The outline shows while on, in its colour and width (pixels).
    void SetOutline(bool on) { m_Outline = on; }
    void SetOutlineStyle(const Color& color, float widthPixels);

    // Readable on an inactive object too.
    Bounds LocalBounds() const;
    Bounds WorldBounds() const;

    // Adds this frame's draws; the list points into this renderer until drawn.
    virtual void Collect(DrawList& list);
    // The same draws as interface elements, for a model shown inside a page:
    // scaled by `scale` about `origin` (screen pixels) to follow the page's size.
    void CollectInterface(DrawList& list, const PixelRect& clip, const Vec3& origin, float scale);

protected:
    struct Part {
        std::shared_ptr<Mesh> mesh;
        Mat4 toObject{1.0f};
        std::vector<int> modelMaterials;  // per submesh, into the model's list
        int node = -1;
    };
    void OnActivate() override;
    void OnDeactivate() override;
    virtual bool WantsPart(const ModelNode& node) const;
    const std::vector<Part>& Parts() const;
    void AddDraws(DrawList& list, const Mat4& objectToWorld, const Mat4* palette, uint32_t joints);

    Asset<ModelAsset> m_Model;
    std::string m_Mesh;
    std::vector<Asset<Material>> m_Materials;
    bool m_CastShadows = true;
    bool m_ReceiveShadows = true;
    bool m_Outline = false;
    Color m_OutlineColor{1, 0.55f, 0.1f, 1};
    float m_OutlineWidth = 3;

private:
    void Resolve() const;

    std::shared_ptr<Mesh> m_CodeMesh;
    std::vector<std::shared_ptr<Material>> m_Swaps;  // set in code; win over m_Materials
    PropertySet m_Overrides;
    mutable std::vector<Part> m_Parts;
    mutable bool m_Resolved = false;
};

}  // namespace engine

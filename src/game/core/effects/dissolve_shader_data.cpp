#include "game/core/effects/dissolve_shader_data.h"

#include "engine/content/templates.h"

#include <algorithm>
#include <limits>

#include "engine/render/mesh_renderer.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"

ENGINE_REGISTER_COMPONENT(DissolveShaderData)

void DissolveShaderData::Describe(engine::Fields<DissolveShaderData>&) {}

namespace {
// Where a mesh sits inside the dissolving object: its own offset and its
// parents' up to the object (the parts are placed, not turned or scaled).
engine::Vec3 OffsetWithin(const engine::Transform& part, const engine::Transform& root) {
    engine::Vec3 offset{0};
    for (const engine::Transform* at = &part; at && at != &root; at = at->Parent()) offset += at->LocalPosition();
    return offset;
}
}  // namespace

void DissolveShaderData::OnCreate() {
    std::vector<engine::MeshRenderer*> renderers;
    GetObject().GetComponentsInChildren(renderers, true);
    if (renderers.empty()) return;
    minHeight = std::numeric_limits<float>::max();
    maxHeight = std::numeric_limits<float>::lowest();
    for (engine::MeshRenderer* renderer : renderers) {
        const float base = OffsetWithin(renderer->GetTransform(), GetTransform()).y;
        const auto bounds = renderer->LocalBounds();
        minHeight = std::min(minHeight, base + bounds.min.y);
        maxHeight = std::max(maxHeight, base + bounds.max.y);
    }
    for (engine::MeshRenderer* renderer : renderers) {
        subObjects.emplace_back(renderer);
        // Each renderer's overrides serve as its own property block. The
        // heights are the object's; the base moves them into the mesh's space.
        engine::PropertySet& block = renderer->Overrides();
        block.SetVector("_BasePosition", engine::Vec4(-OffsetWithin(renderer->GetTransform(), GetTransform()), 0));
        block.SetFloat("_MinElevation", minHeight);
        block.SetFloat("_MaxElevation", maxHeight);
        block.SetFloat("_Progress", 0);
    }
}

void DissolveShaderData::SetProgress(float progress) {
    _progress = std::clamp(progress, 0.0f, 1.0f);
    for (const auto& ref : subObjects)
        if (engine::MeshRenderer* renderer = ref.Get()) renderer->Overrides().SetFloat("_Progress", _progress);
}

float DissolveShaderData::GetProgressLocalOffset() const {
    return minHeight + (maxHeight - minHeight) * std::clamp(_progress, 0.0f, 1.0f);
}

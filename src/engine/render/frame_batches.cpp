/*
 * Turns a draw list into batches whose instances lie in one shared array. Build clears the last
 * frame's results, tests each mesh against the view and the light, and then has the grouping
 * methods append the rest. A batch covers instanceCount entries from firstInstance on, so
 * instances may be added only to the batch begun last. Batches point into the draw list, which
 * must stay unchanged while they are used.
 */
#include "engine/render/frame_batches.h"

#include <algorithm>
#include <tuple>

#include "engine/render/mesh.h"

namespace engine {

Frustum Frustum::FromMatrix(const Mat4& m) {
    Frustum frustum;
    // GLM indexes by column, so after the transpose t[i] is row i. A point is inside when -w <= x,
    // y, z <= w in clip space, and each of these six limits is row 3 plus or minus another row:
    // left, right, bottom, top, near, far.
    Mat4 t = glm::transpose(m);
    frustum.planes[0] = t[3] + t[0];
    frustum.planes[1] = t[3] - t[0];
    frustum.planes[2] = t[3] + t[1];
    frustum.planes[3] = t[3] - t[1];
    frustum.planes[4] = t[3] + t[2];
    frustum.planes[5] = t[3] - t[2];
    for (Vec4& plane : frustum.planes) plane /= glm::length(Vec3(plane));
    return frustum;
}

bool Frustum::Intersects(const Bounds& bounds) const {
    Vec3 center = bounds.Center();
    Vec3 extents = bounds.Extents();
    for (const Vec4& plane : planes) {
        Vec3 normal(plane);
        // How far the box reaches from its centre along the normal. With extents (1, 2, 3) and
        // normal (0, 1, 0) it is 2, so a centre 1.5 behind the plane still leaves the box 0.5
        // inside.
        float reach = glm::dot(extents, glm::abs(normal));
        // Only a box wholly behind one plane is rejected. One near a corner of the frustum may
        // pass though it is outside, which costs a draw but loses nothing visible.
        if (glm::dot(normal, center) + plane.w + reach < 0) return false;
    }
    return true;
}

bool FrameBatches::Valid(const MeshDraw& draw) const {
    if (!draw.mesh || draw.submesh >= draw.mesh->SubmeshCount()) return false;
    if (draw.mesh->GetSubmesh(draw.submesh).indexCount == 0) return false;
    // A palette needs a skinned mesh and at least one joint; a skinned mesh without a palette is
    // valid and is treated as a rigid one.
    return !draw.skinPalette || (draw.mesh->IsSkinned() && draw.skinJointCount > 0);
}

Batch FrameBatches::MakeBatch(const Candidate& candidate) const {
    Batch batch;
    batch.mesh = candidate.draw->mesh;
    batch.submesh = candidate.draw->submesh;
    batch.draw = candidate.draw;
    batch.params = candidate.params;
    batch.shading = candidate.material->GetShading();
    batch.doubleSided = candidate.material->DoubleSided();
    batch.receiveShadows = candidate.receiveShadows;
    // The range starts at the array's present end, so the batch's instances must follow before
    // another batch is made.
    batch.firstInstance = static_cast<uint32_t>(instances.size());
    batch.distance = candidate.distance;
    return batch;
}

void FrameBatches::AddInstance(Batch& batch, const Mat4& world, const Vec4& tint, const Vec4& emission) {
    instances.push_back({world, tint, emission});
    ++batch.instanceCount;
}

void FrameBatches::Build(const DrawList& list, const Inputs& inputs) {
    instances.clear();
    opaque.clear();
    transparent.clear();
    shadow.clear();
    outline.clear();
    decals.clear();
    ui.clear();
    culled = 0;

    Frustum view = Frustum::FromMatrix(inputs.viewProjection);
    // Without a shadow pass this frustum comes from the identity and decides nothing, since both
    // tests below look at the pointer first.
    Frustum light = Frustum::FromMatrix(inputs.lightViewProjection ? *inputs.lightViewProjection : Mat4(1.0f));
    std::vector<Candidate> solid;
    std::vector<const MeshDraw*> casters;
    for (const MeshDraw& draw : list.meshes) {
        if (!Valid(draw)) continue;
        Bounds bounds = draw.mesh->LocalBounds().Transformed(draw.world);
        const Material* material = draw.material ? draw.material : inputs.fallbackMaterial;
        bool seeThrough = material->GetShading() == Shading::Transparent || material->GetShading() == Shading::Additive;
        // Casters are picked before the view test, because a mesh outside the picture can still
        // throw its shadow into it.
        if (inputs.lightViewProjection && draw.castShadows && !seeThrough && light.Intersects(bounds)) {
            casters.push_back(&draw);
        }
        // Skinned meshes move away from their bind pose: they are never culled.
        if (!draw.skinPalette && !view.Intersects(bounds)) {
            ++culled;
            continue;
        }
        // Outside the shadow map's box every lookup would find full sun: such
        // surfaces (the backdrop, the far end of the lane) skip the lookups.
        // Skinned meshes leave their bind-pose bounds, so they always look.
        bool receives =
            draw.receiveShadows && inputs.lightViewProjection && (draw.skinPalette || light.Intersects(bounds));
        Candidate candidate{&draw, material, SurfaceParams::Resolve(*material, draw.overrides),
                            glm::distance(bounds.Center(), inputs.cameraPosition), receives};
        if (seeThrough) {
            // See-through surfaces get a batch each, so that they can be ordered by distance. The
            // sort below moves the batches only; firstInstance still finds their data.
            Batch batch = MakeBatch(candidate);
            AddInstance(batch, draw.world, candidate.params.baseColor, candidate.params.emission);
            transparent.push_back(batch);
        } else {
            solid.push_back(candidate);
        }
        if (draw.outlineWidth > 0 && draw.outlineColor.a > 0) {
            Batch batch = MakeBatch(candidate);
            // Outlines reuse the instance layout: the tint holds the outline's colour and
            // emission.x its width.
            AddInstance(batch, draw.world, draw.outlineColor.ToVec4(), Vec4(draw.outlineWidth, 0, 0, 0));
            outline.push_back(batch);
        }
    }
    // Stable, so surfaces at equal distance keep their list order from frame to frame.
    std::stable_sort(transparent.begin(), transparent.end(),
                     [](const Batch& a, const Batch& b) { return a.distance > b.distance; });
    GroupOpaque(solid);
    GroupShadowCasters(casters);
    AddDecals(list, inputs);
    for (const UiMesh& element : list.uiMeshes) {
        const MeshDraw& draw = element.draw;
        Batch batch;
        if (Valid(draw)) {
            const Material* material = draw.material ? draw.material : inputs.fallbackMaterial;
            batch = MakeBatch({&draw, material, SurfaceParams::Resolve(*material, draw.overrides), 0, false});
            AddInstance(batch, draw.world, batch.params.baseColor, batch.params.emission);
        }
        ui.push_back(batch);  // an empty batch keeps the indices in step
    }
}

void FrameBatches::GroupOpaque(std::vector<Candidate>& candidates) {
    // Sorting by this key puts equal draws side by side, so one pass that looks only at the
    // previous candidate finds the groups.
    auto key = [](const Candidate& c) {
        return std::make_tuple(c.material->GetShading(), c.draw->skinPalette != nullptr, c.draw->mesh, c.draw->submesh,
                               c.material);
    };
    std::stable_sort(candidates.begin(), candidates.end(),
                     [&](const Candidate& a, const Candidate& b) { return key(a) < key(b); });
    const Candidate* previous = nullptr;
    for (const Candidate& candidate : candidates) {
        // Colours travel per instance; everything else must match to share a draw.
        bool joins = previous && !candidate.draw->skinPalette && key(*previous) == key(candidate) &&
                     previous->receiveShadows == candidate.receiveShadows &&
                     previous->params.BatchesWith(candidate.params);
        if (!joins) opaque.push_back(MakeBatch(candidate));
        AddInstance(opaque.back(), candidate.draw->world, candidate.params.baseColor, candidate.params.emission);
        previous = &candidate;
    }
}

void FrameBatches::GroupShadowCasters(const std::vector<const MeshDraw*>& casters) {
    std::vector<const MeshDraw*> sorted = casters;
    std::stable_sort(sorted.begin(), sorted.end(), [](const MeshDraw* a, const MeshDraw* b) {
        return std::make_tuple(a->skinPalette != nullptr, a->mesh, a->submesh) <
               std::make_tuple(b->skinPalette != nullptr, b->mesh, b->submesh);
    });
    for (const MeshDraw* draw : sorted) {
        // Material is not compared, so the same submesh in two materials is one shadow batch.
        bool joins = !shadow.empty() && !draw->skinPalette && !shadow.back().draw->skinPalette &&
                     shadow.back().mesh == draw->mesh && shadow.back().submesh == draw->submesh;
        if (!joins) {
            Batch batch;
            batch.mesh = draw->mesh;
            batch.submesh = draw->submesh;
            batch.draw = draw;
            batch.firstInstance = static_cast<uint32_t>(instances.size());
            shadow.push_back(batch);
        }
        AddInstance(shadow.back(), draw->world, Vec4(1), Vec4(0));
    }
}

void FrameBatches::AddDecals(const DrawList& list, const Inputs& inputs) {
    if (!inputs.decalQuad) return;
    for (const DecalDraw& decal : list.decals) {
        const Texture* texture = decal.texture ? decal.texture : inputs.decalSpot;
        // Decals are joined only with the one before, which keeps the list's painting order:
        // textures A, A, B, A give three batches.
        if (decals.empty() || decals.back().params.baseMap != texture) {
            Batch batch;
            batch.mesh = inputs.decalQuad;
            batch.shading = Shading::Lit;
            batch.params.baseMap = texture;
            batch.firstInstance = static_cast<uint32_t>(instances.size());
            decals.push_back(batch);
        }
        // The quad faces -z; the decal's forward points into the surface.
        Mat4 world = math::Trs(decal.position, decal.rotation, Vec3(decal.size, 1.0f));
        AddInstance(decals.back(), world, decal.color.ToVec4(), Vec4(0));
    }
}

}  // namespace engine

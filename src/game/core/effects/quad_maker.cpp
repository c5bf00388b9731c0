/*
 * Builds a four-corner mesh centred on the object's origin whenever CreateQuad is called; the
 * other two components carry no behaviour.
 */
#include "game/core/effects/quad_maker.h"

#include "engine/content/templates.h"

#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/object.h"

ENGINE_REGISTER_COMPONENT(cQuadMaker)
ENGINE_REGISTER_COMPONENT(EnvironmentAsset)
ENGINE_REGISTER_COMPONENT(cNavMeshBakeIgnore)

void cQuadMaker::Describe(engine::Fields<cQuadMaker>& fields) {
    fields.Add("width", &cQuadMaker::width);
    fields.Add("height", &cQuadMaker::height);
}

std::shared_ptr<engine::Mesh> cQuadMaker::CreateQuad() {
    const float x = width / 2, z = height / 2;
    engine::MeshData data;
    // Half extents on each side: width 4 and height 2 give x from -2 to 2 and z from -1 to 1.
    data.positions = {{-x, 0, -z}, {x, 0, -z}, {-x, 0, z}, {x, 0, z}};
    data.uvs = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
    data.normals.assign(4, engine::Vec3(0, 1, 0));  // a flat quad: every normal is up
    // Both triangles wind the same way, so the cross product of their edges points up like the
    // normals.
    data.indices = {0, 2, 1, 2, 3, 1};
    auto mesh = std::make_shared<engine::Mesh>("CustomQuad", std::move(data));
    if (auto* renderer = GetObject().GetComponent<engine::MeshRenderer>()) renderer->SetMesh(mesh);
    return mesh;
}

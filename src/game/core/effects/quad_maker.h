// Builds a flat quad of width x height in the object's horizontal plane and
// gives it to the object's renderer: a ground patch, a decal, a shadow.
#pragma once

#include <memory>

#include "engine/content/fields.h"
#include "engine/scene/component.h"

namespace engine {
class Mesh;
}

class cQuadMaker : public engine::Component {
    ENGINE_COMPONENT(cQuadMaker)
public:
    static void Describe(engine::Fields<cQuadMaker>& fields);

    // The mesh "CustomQuad", also set on the object's renderer when it has one.
    std::shared_ptr<engine::Mesh> CreateQuad();

    float width = 1;
    float height = 1;
};

// Marker components: they only tag objects (environment art, and objects
// that the navigation bake leaves out).
class EnvironmentAsset : public engine::Component {
    ENGINE_COMPONENT(EnvironmentAsset)
public:
    static void Describe(engine::Fields<EnvironmentAsset>&) {}
};

class cNavMeshBakeIgnore : public engine::Component {
    ENGINE_COMPONENT(cNavMeshBakeIgnore)
public:
    static void Describe(engine::Fields<cNavMeshBakeIgnore>&) {}
};

// Drives the height dissolve over every mesh of an object: the shader shows
// each mesh up to a front that rises from the lowest to the highest local
// height of them all as the progress goes from 0 to 1. The diorama's
// buildings grow in through it.
#pragma once

#include <vector>

#include "engine/content/fields.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class MeshRenderer;
}

class DissolveShaderData : public engine::Component {
    ENGINE_COMPONENT(DissolveShaderData)
public:
    static void Describe(engine::Fields<DissolveShaderData>& fields);

    void SetProgress(float progress);
    float Progress() const { return _progress; }
    // The local height of the dissolve front.
    float GetProgressLocalOffset() const;
    float ObjectHeight() const { return maxHeight; }

    float minHeight = 0;
    float maxHeight = 0;

private:
    void OnCreate() override;

    float _progress = 0;  // 0..1
    std::vector<engine::Ref<engine::MeshRenderer>> subObjects;
};

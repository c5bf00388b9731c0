// Marks the object holding the walls at the edges of a level. Base-assault
// levels are flown over from above, so there the walls are put away.
#pragma once

#include "engine/scene/component.h"

namespace engine {
template <typename T>
class Fields;
}

class LevelEdgeCollisions : public engine::Component {
    ENGINE_COMPONENT(LevelEdgeCollisions)
public:
    static void Describe(engine::Fields<LevelEdgeCollisions>& fields);

private:
    void OnStart() override;
};

// The road of a car chase. The player's car stays put while the terrain
// pieces, chained one behind the other, roll past toward +z; a piece left
// far behind moves to the far end of the chain, so the road never ends.
#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class Transform;
template <typename T>
class Fields;
}  // namespace engine

class cScrollingTerrain : public engine::Component {
    ENGINE_COMPONENT(cScrollingTerrain)
public:
    static void Describe(engine::Fields<cScrollingTerrain>& fields);

    void StartScrolling() { shoulScroll = true; }
    // Other things that ride with the road, such as the level's end cap.
    void AddExtraVisuals(const std::vector<engine::Ref<engine::Transform>>& visuals);
    // One physics step of `step` seconds; `playerZ` is where the car is.
    void Scroll(float step, float playerZ, bool paused);

    std::vector<engine::Ref<engine::Transform>> _TerrainObjects;  // entry 0 is recycled next
    float distance = 100;                                         // length of one piece along z
    float scrollSpeed = 0;                                        // units per second
    bool shoulScroll = false;
    std::vector<engine::Ref<engine::Transform>> Visuals;

private:
    void OnCreate() override;
    void OnStep() override;
    void Recycle(float playerZ);
};

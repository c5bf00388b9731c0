// The level's walking grid as a component: an area, a node size and the
// layers that block, scanned against the colliders as they stand at the
// moment of the scan (moves made earlier in the same frame included).
// Ground on the walkable layers, when given, lifts each node to its height
// and a node with no ground under it is blocked. Path agents use the first
// active grid.
#pragma once

#include <vector>

#include "engine/navigation/grid_graph.h"
#include "engine/physics/physics_types.h"
#include "engine/scene/component.h"

namespace engine {

template <typename T>
class Fields;

class NavigationGrid : public Component {
    ENGINE_COMPONENT(NavigationGrid)
public:
    static void Describe(Fields<NavigationGrid>& fields);

    // The first active grid of the current world, or null.
    static NavigationGrid* Main();

    void SetArea(const Vec3& center, int width, int depth);
    void SetNodeSize(float size) { m_NodeSize = size; }
    float NodeSize() const { return m_NodeSize; }
    void SetObstacleMask(LayerMask mask) { m_ObstacleMask = mask; }
    void SetGroundMask(LayerMask mask) { m_GroundMask = mask; }

    // Every node asks the physics world afresh.
    void Scan();
    GridGraph& Graph() { return m_Graph; }
    bool FindPath(const Vec3& start, const Vec3& goal, std::vector<Vec3>& path) {
        return m_Graph.FindPath(start, goal, path);
    }

private:
    void OnActivate() override;
    void OnDeactivate() override;
    void OnStart() override;
    bool Probe(GridNode& node) const;

    Vec3 m_Center{0};
    int m_Width = 20;  // nodes along x
    int m_Depth = 20;  // nodes along z
    float m_NodeSize = 1;
    LayerMask m_ObstacleMask = kAllLayers;
    LayerMask m_GroundMask = 0;  // none: the grid lies flat at the centre's height
    float m_ObstacleHeight = 2;  // metres above the ground that must be clear
    float m_StepHeight = 0.25f;  // what lies lower than this does not block
    float m_Diameter = 1;        // of the clearance test, in nodes
    float m_GroundProbe = 20;    // metres above and below the centre searched for ground
    bool m_ScanOnStart = true;

    GridGraph m_Graph;
};

}  // namespace engine

/*
 * Ties a GridGraph to the physics world as a component. Active grids enter their ids in a list
 * held by the world, from which Main picks the one in use. Scan lays the graph out from the
 * component's fields and has Probe test each node with a ray for the ground and a box for
 * obstacles.
 */
#include "engine/navigation/navigation_grid.h"

#include <algorithm>
#include <array>

#include "engine/content/templates.h"
#include "engine/physics/physics_scene.h"

namespace engine {

namespace {

constexpr float kSkin = 0.05f;  // metres

// The grids that are active, in activation order.
struct ActiveGrids {
    std::vector<ComponentId> ids;
};

ActiveGrids& GridsOf(World& world) {
    if (auto* grids = world.Service<ActiveGrids>()) return *grids;
    return world.SetService(std::make_unique<ActiveGrids>());
}

}  // namespace

void NavigationGrid::Describe(Fields<NavigationGrid>& fields) {
    fields.Add("m_Center", &NavigationGrid::m_Center);
    fields.Add("m_Width", &NavigationGrid::m_Width);
    fields.Add("m_Depth", &NavigationGrid::m_Depth);
    fields.Add("m_NodeSize", &NavigationGrid::m_NodeSize);
    fields.Add("m_ObstacleMask", &NavigationGrid::m_ObstacleMask);
    fields.Add("m_GroundMask", &NavigationGrid::m_GroundMask);
    fields.Add("m_ObstacleHeight", &NavigationGrid::m_ObstacleHeight);
    fields.Add("m_StepHeight", &NavigationGrid::m_StepHeight);
    fields.Add("m_Diameter", &NavigationGrid::m_Diameter);
    fields.Add("m_GroundProbe", &NavigationGrid::m_GroundProbe);
    fields.Add("m_ScanOnStart", &NavigationGrid::m_ScanOnStart);
}

NavigationGrid* NavigationGrid::Main() {
    if (!World::HasCurrent()) return nullptr;
    World& world = World::Current();
    // The grid that was activated first wins; when it is disabled or gone, the next in the list
    // takes over.
    for (ComponentId id : GridsOf(world).ids)
        if (auto* grid = static_cast<NavigationGrid*>(world.Resolve(id)); grid && grid->IsActiveAndEnabled())
            return grid;
    return nullptr;
}

void NavigationGrid::OnActivate() { GridsOf(World::Current()).ids.push_back(Id()); }

void NavigationGrid::OnDeactivate() { std::erase(GridsOf(World::Current()).ids, Id()); }

void NavigationGrid::OnStart() {
    if (m_ScanOnStart) Scan();
}

// Only stores the values; the graph keeps its old layout until the next Scan.
void NavigationGrid::SetArea(const Vec3& center, int width, int depth) {
    m_Center = center;
    m_Width = width;
    m_Depth = depth;
}

void NavigationGrid::Scan() {
    // Colliders moved or made earlier in this frame reach the solver first.
    Physics().Sync();
    m_Graph.Resize(m_Center, m_Width, m_Depth, m_NodeSize);
    m_Graph.Scan([this](GridNode& node) { return Probe(node); });
}

// Without ground under it a node is blocked. The ray starts m_GroundProbe above the centre's
// height and reaches as far below it.
bool NavigationGrid::Probe(GridNode& node) const {
    PhysicsScene& physics = Physics();
    node.position.y = m_Center.y;
    if (m_GroundMask != 0) {
        SceneHit ground;
        Vec3 above = node.position + Vec3(0, m_GroundProbe, 0);
        if (!physics.Raycast(above, -math::kUp, 2 * m_GroundProbe, m_GroundMask, &ground, QueryTriggers::Ignore))
            return false;
        node.position.y = ground.point.y;
    }
    // With obstacle height 2 and step height 0.4 the box spans 0.4 to 2 above the ground, so lower
    // things can be stepped over. The minimum keeps its height positive.
    float clear = std::max(m_ObstacleHeight - m_StepHeight, 0.01f);
    // A thin skin keeps a collider that only touches the square's edge from blocking it.
    float half = 0.5f * m_NodeSize * m_Diameter;
    // A half width of 0.5 shrinks by 0.05 to 0.45. A small one of 0.2 loses only a tenth, to 0.18,
    // so the box never vanishes.
    half -= std::min(kSkin, 0.1f * half);
    Vec3 center = node.position + Vec3(0, m_StepHeight + clear * 0.5f, 0);
    std::array<ColliderId, 1> found;
    // A layer in both masks counts as ground only, or the floor itself could block its nodes. One
    // slot is enough, since a single hit decides.
    LayerMask blocking = m_ObstacleMask & ~m_GroundMask;
    return physics.Solver().OverlapBox(center, {half, clear * 0.5f, half}, math::Identity(), blocking, found,
                                       QueryTriggers::Ignore) == 0;
}

ENGINE_REGISTER_COMPONENT(NavigationGrid)

}  // namespace engine

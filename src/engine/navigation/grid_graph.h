// A flat grid of square nodes over an area, each walkable or blocked, and
// the shortest way across it. The grid knows nothing of colliders: a scan
// asks a callback about each node, so it can be filled from the physics
// world, from a picture or by hand. Paths move to the eight neighbours and
// never cut the corner of a blocked node.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/base/math.h"

namespace engine {

struct GridNode {
    Vec3 position{0};  // the centre of its square, at ground height
    bool walkable = true;
};

class GridGraph {
public:
    // Asked for each node; may move the node to the ground it finds.
    using Probe = std::function<bool(GridNode& node)>;

    // `center` is the middle of the area; width runs along x, depth along z.
    void Resize(const Vec3& center, int width, int depth, float nodeSize);
    void Scan(const Probe& walkable);

    int Width() const { return m_Width; }
    int Depth() const { return m_Depth; }
    float NodeSize() const { return m_NodeSize; }
    const Vec3& Center() const { return m_Center; }
    bool Empty() const { return m_Nodes.empty(); }

    // -1 outside the grid.
    int IndexAt(const Vec3& position) const;
    const GridNode& Node(int index) const { return m_Nodes[size_t(index)]; }
    GridNode& Node(int index) { return m_Nodes[size_t(index)]; }
    GridNode* NodeAt(const Vec3& position);
    // The walkable node nearest to a point, searched outward ring by ring; -1 if none.
    int NearestWalkable(const Vec3& position) const;

    // Waypoints from start to goal, both included as given. When the goal
    // cannot be reached the path ends at the reachable node nearest to it
    // and the call returns false; with no walkable node near the start it
    // returns false and an empty path.
    bool FindPath(const Vec3& start, const Vec3& goal, std::vector<Vec3>& path);

private:
    struct Open {
        float score;
        int index;
        bool operator>(const Open& other) const { return score > other.score; }
    };

    int Search(int from, int to);
    bool Straight(const Vec3& a, const Vec3& b) const;
    void Smooth(std::vector<Vec3>& path) const;
    float Heuristic(int from, int to) const;

    Vec3 m_Center{0};
    Vec3 m_Origin{0};  // the corner of node 0
    int m_Width = 0;
    int m_Depth = 0;
    float m_NodeSize = 1;
    std::vector<GridNode> m_Nodes;

    // Search scratch, kept between searches.
    std::vector<float> m_Cost;
    std::vector<int> m_Parent;
    std::vector<uint32_t> m_Visited;  // the search that last touched a node
    uint32_t m_Search = 0;
    std::vector<Open> m_OpenStore;
    std::vector<int> m_Reverse;
};

}  // namespace engine

/*
 * Finds paths over a grid stored row by row, where a node's index is z * width + x. Resize lays
 * out the nodes and must come first, Scan then asks a callback which are walkable, and FindPath
 * snaps both ends to walkable nodes, runs A* between them, walks the parents back and drops
 * needless waypoints. The search arrays are members reused by each call, so one graph can't run
 * two searches at once.
 */
#include "engine/navigation/grid_graph.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

namespace {

constexpr float kDiagonal = 1.41421356f;
constexpr int kSteps[8][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {1, 1}, {1, -1}, {-1, 1}, {-1, -1}};

}  // namespace

// Negative sizes give an empty grid, and a node size that is not positive becomes 1, so later
// divisions hold. With centre 0, width 4 and node size 2 the origin's x is -4 and the node centres
// lie at -3, -1, 1 and 3. Every node starts out walkable.
void GridGraph::Resize(const Vec3& center, int width, int depth, float nodeSize) {
    m_Center = center;
    m_Width = std::max(width, 0);
    m_Depth = std::max(depth, 0);
    m_NodeSize = nodeSize > 0 ? nodeSize : 1;
    m_Origin = center - Vec3(float(m_Width), 0, float(m_Depth)) * (m_NodeSize * 0.5f);
    m_Nodes.assign(size_t(m_Width) * size_t(m_Depth), GridNode{});
    for (int z = 0; z < m_Depth; ++z)
        for (int x = 0; x < m_Width; ++x)
            m_Nodes[size_t(z * m_Width + x)].position =
                m_Origin + Vec3((float(x) + 0.5f) * m_NodeSize, 0, (float(z) + 0.5f) * m_NodeSize);
    m_Cost.assign(m_Nodes.size(), 0);
    m_Parent.assign(m_Nodes.size(), -1);
    m_Visited.assign(m_Nodes.size(), 0);
    m_Search = 0;
}

void GridGraph::Scan(const Probe& walkable) {
    for (int z = 0; z < m_Depth; ++z) {
        for (int x = 0; x < m_Width; ++x) {
            GridNode& node = m_Nodes[size_t(z * m_Width + x)];
            // Set afresh, because the probe of an earlier scan may have moved the node.
            node.position = m_Origin + Vec3((float(x) + 0.5f) * m_NodeSize, 0, (float(z) + 0.5f) * m_NodeSize);
            node.walkable = walkable(node);
        }
    }
}

int GridGraph::IndexAt(const Vec3& position) const {
    Vec3 local = (position - m_Origin) / m_NodeSize;
    // Floor and not a plain cast: -0.3 would be cut to 0 and pass for a point inside the grid.
    int x = int(std::floor(local.x));
    int z = int(std::floor(local.z));
    if (x < 0 || z < 0 || x >= m_Width || z >= m_Depth) return -1;
    return z * m_Width + x;
}

// The pointer is good until the next Resize.
GridNode* GridGraph::NodeAt(const Vec3& position) {
    int index = IndexAt(position);
    return index < 0 ? nullptr : &m_Nodes[size_t(index)];
}

int GridGraph::NearestWalkable(const Vec3& position) const {
    if (m_Nodes.empty()) return -1;
    Vec3 local = (position - m_Origin) / m_NodeSize;
    // A point outside starts from the closest border cell, while distances are still measured from
    // the point itself.
    int cx = std::clamp(int(std::floor(local.x)), 0, m_Width - 1);
    int cz = std::clamp(int(std::floor(local.z)), 0, m_Depth - 1);
    int best = -1;
    float bestDistance = std::numeric_limits<float>::max();
    // Ring 0 is the starting cell alone. The longer side bounds the rings, as no cell is further
    // off than that less one.
    for (int ring = 0; ring < std::max(m_Width, m_Depth); ++ring) {
        for (int z = cz - ring; z <= cz + ring; ++z) {
            for (int x = cx - ring; x <= cx + ring; ++x) {
                bool onRing = std::abs(x - cx) == ring || std::abs(z - cz) == ring;
                if (!onRing || x < 0 || z < 0 || x >= m_Width || z >= m_Depth) continue;
                int index = z * m_Width + x;
                if (!m_Nodes[size_t(index)].walkable) continue;
                float distance = math::SqrMagnitude(math::Flattened(m_Nodes[size_t(index)].position - position));
                if (distance < bestDistance) {
                    bestDistance = distance;
                    best = index;
                }
            }
        }
        // A node in a later ring may still be nearer by a fraction of a node; one more ring settles it.
        if (best >= 0 && float(ring) * m_NodeSize > std::sqrt(bestDistance) + m_NodeSize) break;
    }
    return best;
}

// The cost over open ground: for dx 5 and dz 2, two diagonal and three straight steps, 5.83 node
// sizes. Blocked nodes can only make the real way longer, so the estimate never exceeds it and the
// goal's cost is final once it is taken from the heap.
float GridGraph::Heuristic(int from, int to) const {
    int dx = std::abs(from % m_Width - to % m_Width);
    int dz = std::abs(from / m_Width - to / m_Width);
    return (float(std::max(dx, dz) - std::min(dx, dz)) + kDiagonal * float(std::min(dx, dz))) * m_NodeSize;
}

// A* from one node to another; returns the node it got nearest to the goal
// (the goal itself when reached), with parents filled in.
int GridGraph::Search(int from, int to) {
    // A new stamp makes all costs and parents of earlier searches void without clearing the
    // arrays. Resize resets both sides to 0, so the first search uses 1.
    ++m_Search;
    std::vector<Open>& open = m_OpenStore;
    open.clear();
    auto push = [&open](Open entry) {
        open.push_back(entry);
        std::push_heap(open.begin(), open.end(), std::greater<>());
    };
    m_Cost[size_t(from)] = 0;
    m_Parent[size_t(from)] = -1;
    m_Visited[size_t(from)] = m_Search;
    push({Heuristic(from, to), from});
    int nearest = from;
    float nearestLeft = Heuristic(from, to);
    while (!open.empty()) {
        std::pop_heap(open.begin(), open.end(), std::greater<>());
        Open current = open.back();
        open.pop_back();
        int index = current.index;
        // A cheaper way to a node pushes a second entry and leaves the first in the heap. If a
        // node was queued at 10 and then at 8, the 10 is skipped here; the small margin absorbs
        // rounding.
        if (current.score > m_Cost[size_t(index)] + Heuristic(index, to) + 1e-4f) continue;  // a stale entry
        if (index == to) {
            nearest = to;
            break;
        }
        int x = index % m_Width, z = index / m_Width;
        for (const auto& step : kSteps) {
            int nx = x + step[0], nz = z + step[1];
            if (nx < 0 || nz < 0 || nx >= m_Width || nz >= m_Depth) continue;
            int next = nz * m_Width + nx;
            if (!m_Nodes[size_t(next)].walkable) continue;
            bool diagonal = step[0] != 0 && step[1] != 0;
            if (diagonal &&
                (!m_Nodes[size_t(z * m_Width + nx)].walkable || !m_Nodes[size_t(nz * m_Width + x)].walkable))
                continue;  // no squeezing past a corner
            float cost = m_Cost[size_t(index)] + (diagonal ? kDiagonal : 1) * m_NodeSize;
            // The stamp is tested first, since the cost of a node not yet touched is left over
            // from another search.
            if (m_Visited[size_t(next)] == m_Search && cost >= m_Cost[size_t(next)]) continue;
            m_Visited[size_t(next)] = m_Search;
            m_Cost[size_t(next)] = cost;
            m_Parent[size_t(next)] = index;
            float left = Heuristic(next, to);
            // Nearness is the open-ground estimate, not the length of the way walked.
            if (left < nearestLeft) {
                nearestLeft = left;
                nearest = next;
            }
            push({cost + left, next});
        }
    }
    return nearest;
}

// start and goal must not refer to elements of path, which is cleared before they are read.
bool GridGraph::FindPath(const Vec3& start, const Vec3& goal, std::vector<Vec3>& path) {
    path.clear();
    int from = NearestWalkable(start);
    int to = NearestWalkable(goal);
    if (from < 0 || to < 0) return false;
    int reached = Search(from, to);
    m_Reverse.clear();
    for (int index = reached; index >= 0; index = m_Parent[size_t(index)]) m_Reverse.push_back(index);
    path.push_back(start);
    for (auto it = m_Reverse.rbegin(); it != m_Reverse.rend(); ++it) path.push_back(m_Nodes[size_t(*it)].position);
    // Reaching the snapped node is not enough: a goal on a blocked node or off the grid gives
    // false, and the path ends at a node centre.
    bool complete = reached == to && IndexAt(goal) == to;
    if (complete) path.push_back(goal);
    Smooth(path);
    return complete;
}

// Whether a straight walk between two points stays on walkable nodes,
// sampled at a quarter node.
bool GridGraph::Straight(const Vec3& a, const Vec3& b) const {
    float length = math::Magnitude(math::Flattened(b - a));
    // A length of 3 with node size 1 gives 12 steps and 13 points. At least one step avoids
    // dividing by zero when both points coincide.
    int samples = std::max(1, int(std::ceil(length / (m_NodeSize * 0.25f))));
    for (int i = 0; i <= samples; ++i) {
        int index = IndexAt(math::Lerp(a, b, float(i) / float(samples)));
        // Points off the grid count as free, so a start outside can still be joined to it.
        if (index >= 0 && !m_Nodes[size_t(index)].walkable) return false;
    }
    return true;
}

// Drops the waypoints that a straight line can skip.
void GridGraph::Smooth(std::vector<Vec3>& path) const {
    if (path.size() < 3) return;
    size_t kept = 0;
    // Works in place, as kept never overtakes i. For A B C D with A to C clear and A to D blocked,
    // B is dropped, C is kept, and D follows as the last point.
    for (size_t i = 1; i + 1 < path.size(); ++i) {
        if (Straight(path[kept], path[i + 1])) continue;
        path[++kept] = path[i];
    }
    path[++kept] = path.back();
    path.resize(kept + 1);
}

}  // namespace engine

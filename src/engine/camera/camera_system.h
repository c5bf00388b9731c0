// The world's virtual cameras and camera brains, kept while they are
// active. At the camera phase, after the late
// calls, every live virtual camera updates and then every brain blends.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/scene/handle.h"

namespace engine {

class World;
class VirtualCamera;
class CameraBrain;

class CameraSystem {
public:
    static CameraSystem& Of(World& world);
    explicit CameraSystem(World& world);

    // Returns the activation stamp.
    uint64_t Add(VirtualCamera& camera);
    void Remove(VirtualCamera& camera);
    void Add(CameraBrain& brain);
    void Remove(CameraBrain& brain);

    // The live one of highest priority; the latest activated among equals.
    VirtualCamera* Best() const;

private:
    void Update();

    World& m_World;
    std::vector<ComponentId> m_Virtual;
    std::vector<ComponentId> m_Brains;
    std::vector<ComponentId> m_Walk;
    uint64_t m_NextStamp = 1;
};

}  // namespace engine

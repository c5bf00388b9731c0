// What allied units aim at.
#pragma once

namespace engine {
class Transform;
}

class IFiringTarget {
public:
    virtual ~IFiringTarget() = default;
    virtual bool IsAlive() = 0;
    virtual engine::Transform* FiringTransform() = 0;
};

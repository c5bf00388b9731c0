// One corner of a flying loop. Movers read the object's own transform; the
// three vectors are what the circle layout wrote when it placed the point.
#pragma once

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace engine {
template <typename T>
class Fields;
}

class cPathWayPoint : public engine::Component {
    ENGINE_COMPONENT(cPathWayPoint)
public:
    static void Describe(engine::Fields<cPathWayPoint>& fields);

    engine::Vec3 Position{0, 0, 0};
    engine::Vec3 Forward{0, 0, 1};
    engine::Vec3 Upward{0, 1, 0};
};

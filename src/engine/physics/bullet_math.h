// Conversions between the engine's vectors and the solver's. The solver's
// types are only named here, so this header stays free of its includes.
#pragma once

#include "engine/base/math.h"
#include "engine/physics/physics_types.h"

class btVector3;
class btQuaternion;
class btTransform;

namespace engine::physics {

btVector3 ToBt(const Vec3& v);
btQuaternion ToBt(const Quat& q);
btTransform ToBt(const Pose& pose);
Vec3 FromBt(const btVector3& v);
Quat FromBt(const btQuaternion& q);
Pose FromBt(const btTransform& t);

}  // namespace engine::physics

/*
 * Copies vectors, rotations and poses between the engine and Bullet, narrowing to float on the way
 * back because Bullet's scalar may be double.
 */
#include "engine/physics/bullet_math.h"

#include <LinearMath/btTransform.h>

namespace engine::physics {

btVector3 ToBt(const Vec3& v) { return {v.x, v.y, v.z}; }
btQuaternion ToBt(const Quat& q) { return {q.x, q.y, q.z, q.w}; }
btTransform ToBt(const Pose& pose) { return btTransform(ToBt(pose.rotation), ToBt(pose.position)); }
Vec3 FromBt(const btVector3& v) { return {float(v.x()), float(v.y()), float(v.z())}; }
// Quat's constructor takes w first, Bullet's takes it last.
Quat FromBt(const btQuaternion& q) { return Quat(float(q.w()), float(q.x()), float(q.y()), float(q.z())); }
Pose FromBt(const btTransform& t) { return {FromBt(t.getOrigin()), FromBt(t.getRotation())}; }

}  // namespace engine::physics

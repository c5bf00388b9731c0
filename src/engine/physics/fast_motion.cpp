// Keeps fast dynamic bodies from tunnelling. The solver's own sweep only
// serves convex bodies, and ours are compounds, so after each step a body
// that moved further than its threshold sweeps a sphere along its path and
// is put back where that sphere first touched something it collides with.
// The next step's contact then does the rest.
#include <btBulletDynamicsCommon.h>

#include "engine/physics/bullet_math.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/world_impl.h"

namespace engine {

using namespace physics;

namespace {

class PathCallback : public btCollisionWorld::ClosestConvexResultCallback {
public:
    PathCallback(const btCollisionObject* self, const btVector3& from, const btVector3& to)
        : ClosestConvexResultCallback(from, to), m_Self(self) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        if (object == m_Self || !object->hasContactResponse()) return false;
        return ClosestConvexResultCallback::needsCollision(proxy);
    }

private:
    const btCollisionObject* m_Self;
};

}  // namespace

void PhysicsWorld::Impl::SweepFastBodies() {
    for (BodySlot& body : bodies.slots) {
        if (!body.alive || !body.inWorld || body.desc.type != BodyType::Dynamic || body.layers == 0) continue;
        btRigidBody& rigid = *body.rigid;
        float threshold = float(rigid.getCcdMotionThreshold());
        btVector3 from = ToBt(body.stepStart);
        btVector3 to = rigid.getWorldTransform().getOrigin();
        if (threshold <= 0 || (to - from).length2() <= threshold * threshold) continue;

        btSphereShape probe(rigid.getCcdSweptSphereRadius());
        PathCallback callback(&rigid, from, to);
        callback.m_collisionFilterGroup = int(body.layers);
        callback.m_collisionFilterMask = int(ObjectMask(body.layers));
        btTransform start(btQuaternion::getIdentity(), from), end(btQuaternion::getIdentity(), to);
        world->convexSweepTest(&probe, start, end, callback);
        if (!callback.hasHit()) continue;
        btTransform pose = rigid.getWorldTransform();
        pose.setOrigin(from.lerp(to, callback.m_closestHitFraction));
        rigid.setWorldTransform(pose);
        rigid.setInterpolationWorldTransform(pose);
        world->updateSingleAabb(&rigid);
    }
}

}  // namespace engine

// Ray and sphere casts and overlap tests. Layers, enabled state and trigger
// flags are read from the colliders themselves at the time of the query, so
// a change made a moment ago already counts.
#include <btBulletDynamicsCommon.h>

#include <algorithm>

#include "engine/physics/bullet_math.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/world_impl.h"

namespace engine {

using namespace physics;

namespace {

using Impl = PhysicsWorld::Impl;

// The broadphase part of every query's filter: bodies pass on the layers of
// their solid colliders, each collider is checked again once it is hit.
bool MayHit(const Impl& m, const btBroadphaseProxy* proxy, LayerMask mask, QueryTriggers triggers) {
    auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    if (object->getUserIndex2() == kKindBody) return (m.bodies.slots[object->getUserIndex()].layers & mask) != 0;
    if (object->getUserIndex2() != kKindCollider) return false;
    return m.InMask(m.colliders.slots[object->getUserIndex()], mask, triggers);
}

RaycastHit MakeHit(const Impl& m, uint32_t slot, const Vec3& point, const Vec3& normal, float distance) {
    const ColliderSlot& c = m.colliders.slots[slot];
    RaycastHit hit;
    hit.collider = m.ColliderIdOf(slot);
    hit.body = m.BodyIdOf(c.body);
    hit.layer = c.desc.layer;
    hit.colliderUserData = c.desc.userData;
    hit.bodyUserData = c.body ? m.bodies.slots[c.body].desc.userData : 0;
    hit.point = point;
    hit.normal = normal;
    hit.distance = distance;
    return hit;
}

class RayCallback : public btCollisionWorld::RayResultCallback {
public:
    RayCallback(const Impl& m, const Vec3& origin, LayerMask mask, QueryTriggers triggers)
        : m_Impl(m), m_Origin(origin), m_Mask(mask), m_Triggers(triggers) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override { return MayHit(m_Impl, proxy, m_Mask, m_Triggers); }

    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override {
        int child = result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : -1;
        uint32_t slot = m_Impl.ColliderOf(result.m_collisionObject, child);
        if (slot == 0 || !m_Impl.InMask(m_Impl.colliders.slots[slot], m_Mask, m_Triggers)) return m_closestHitFraction;
        if (m_Impl.ContainsSphere(slot, m_Origin, 0)) return m_closestHitFraction;
        m_closestHitFraction = result.m_hitFraction;
        m_collisionObject = result.m_collisionObject;
        m_Slot = slot;
        m_Normal = normalInWorldSpace
                       ? result.m_hitNormalLocal
                       : result.m_collisionObject->getWorldTransform().getBasis() * result.m_hitNormalLocal;
        return m_closestHitFraction;
    }

    uint32_t m_Slot = 0;
    btVector3 m_Normal{0, 0, 0};

private:
    const Impl& m_Impl;
    Vec3 m_Origin;
    LayerMask m_Mask;
    QueryTriggers m_Triggers;
};

// A swept sphere. Single mode keeps the nearest hit; "all" mode keeps the
// nearest hit of every collider. Either skips what the sphere starts in.
class SweepCallback : public btCollisionWorld::ConvexResultCallback {
public:
    SweepCallback(const Impl& m, const Vec3& origin, float radius, float length, LayerMask mask, QueryTriggers triggers,
                  std::vector<RaycastHit>* all)
        : m_Impl(m),
          m_Origin(origin),
          m_Radius(radius),
          m_Length(length),
          m_Mask(mask),
          m_Triggers(triggers),
          m_All(all) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override { return MayHit(m_Impl, proxy, m_Mask, m_Triggers); }

    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool normalInWorldSpace) override {
        int child = result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : -1;
        uint32_t slot = m_Impl.ColliderOf(result.m_hitCollisionObject, child);
        if (slot == 0 || !m_Impl.InMask(m_Impl.colliders.slots[slot], m_Mask, m_Triggers)) return m_closestHitFraction;
        const ColliderSlot& c = m_Impl.colliders.slots[slot];
        bool startsInside = c.scaled.type == ShapeType::Mesh ? result.m_hitFraction <= 1e-6f
                                                             : m_Impl.ContainsSphere(slot, m_Origin, m_Radius);
        if (startsInside) return m_closestHitFraction;
        btVector3 normal = normalInWorldSpace
                               ? result.m_hitNormalLocal
                               : result.m_hitCollisionObject->getWorldTransform().getBasis() * result.m_hitNormalLocal;
        RaycastHit hit = MakeHit(m_Impl, slot, FromBt(result.m_hitPointLocal), FromBt(normal),
                                 float(result.m_hitFraction) * m_Length);
        if (!m_All) {
            m_closestHitFraction = result.m_hitFraction;
            m_Best = hit;
            m_Found = true;
            return m_closestHitFraction;
        }
        auto same =
            std::find_if(m_All->begin(), m_All->end(), [&](const RaycastHit& h) { return h.collider == hit.collider; });
        if (same == m_All->end()) {
            m_All->push_back(hit);
        } else if (hit.distance < same->distance) {
            *same = hit;
        }
        return m_closestHitFraction;
    }

    bool m_Found = false;
    RaycastHit m_Best;

private:
    const Impl& m_Impl;
    Vec3 m_Origin;
    float m_Radius, m_Length;
    LayerMask m_Mask;
    QueryTriggers m_Triggers;
    std::vector<RaycastHit>* m_All;
};

// What overlaps a probe shape that is not itself in the world.
class OverlapCallback : public btCollisionWorld::ContactResultCallback {
public:
    OverlapCallback(const Impl& m, const btCollisionObject* probe, LayerMask mask, QueryTriggers triggers,
                    std::vector<RaycastHit>& out)
        : m_Impl(m), m_Probe(probe), m_Mask(mask), m_Triggers(triggers), m_Out(out) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override { return MayHit(m_Impl, proxy, m_Mask, m_Triggers); }

    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* wrap0, int, int index0,
                             const btCollisionObjectWrapper* wrap1, int, int index1) override {
        if (point.getDistance() > 0) return 0;
        bool probeFirst = wrap0->getCollisionObject() == m_Probe;
        uint32_t slot = m_Impl.ColliderOf(probeFirst ? wrap1->getCollisionObject() : wrap0->getCollisionObject(),
                                          probeFirst ? index1 : index0);
        if (slot == 0 || !m_Impl.InMask(m_Impl.colliders.slots[slot], m_Mask, m_Triggers)) return 0;
        ColliderId id = m_Impl.ColliderIdOf(slot);
        if (std::none_of(m_Out.begin(), m_Out.end(), [&](const RaycastHit& h) { return h.collider == id; })) {
            m_Out.push_back(MakeHit(m_Impl, slot, FromBt(point.getPositionWorldOnB()), Vec3(0), 0));
        }
        return 0;
    }

private:
    const Impl& m_Impl;
    const btCollisionObject* m_Probe;
    LayerMask m_Mask;
    QueryTriggers m_Triggers;
    std::vector<RaycastHit>& m_Out;
};

void Overlaps(Impl& m, btCollisionShape& shape, const btTransform& pose, LayerMask mask, QueryTriggers triggers) {
    btCollisionObject probe;
    probe.setCollisionShape(&shape);
    probe.setWorldTransform(pose);
    OverlapCallback callback(m, &probe, mask, triggers, m.scratchHits);
    m.world->contactTest(&probe, callback);
}

int CopyColliders(const std::vector<RaycastHit>& hits, std::span<ColliderId> found) {
    size_t count = std::min(hits.size(), found.size());
    for (size_t i = 0; i < count; ++i) found[i] = hits[i].collider;
    return int(count);
}

}  // namespace

uint32_t PhysicsWorld::Impl::ColliderOf(const btCollisionObject* object, int childIndex) const {
    if (object->getUserIndex2() == kKindCollider) return uint32_t(object->getUserIndex());
    if (object->getUserIndex2() != kKindBody) return 0;
    const btCompoundShape& compound = *bodies.slots[object->getUserIndex()].compound;
    int count = compound.getNumChildShapes();
    if (count == 0) return 0;
    if (childIndex < 0 || childIndex >= count) childIndex = 0;
    return uint32_t(compound.getChildShape(childIndex)->getUserIndex());
}

bool PhysicsWorld::Impl::InMask(const ColliderSlot& c, LayerMask mask, QueryTriggers triggers) const {
    return c.alive && c.inWorld && (mask & LayerBit(c.desc.layer)) != 0 &&
           !(c.desc.trigger && triggers == QueryTriggers::Ignore);
}

bool PhysicsWorld::Raycast(const Vec3& origin, const Vec3& direction, float maxDistance, LayerMask mask,
                           RaycastHit* hit, QueryTriggers triggers) const {
    Vec3 dir = math::Normalized(direction);
    if (!(maxDistance > 0) || dir == Vec3(0)) return false;
    Vec3 end = origin + dir * maxDistance;
    RayCallback callback(*m_Impl, origin, mask, triggers);
    m_Impl->world->rayTest(ToBt(origin), ToBt(end), callback);
    if (callback.m_Slot == 0) return false;
    float distance = float(callback.m_closestHitFraction) * maxDistance;
    if (hit)
        *hit = MakeHit(*m_Impl, callback.m_Slot, origin + dir * distance, math::Normalized(FromBt(callback.m_Normal)),
                       distance);
    return true;
}

bool PhysicsWorld::SphereCast(const Vec3& origin, float radius, const Vec3& direction, float maxDistance,
                              LayerMask mask, RaycastHit* hit, QueryTriggers triggers) const {
    Vec3 dir = math::Normalized(direction);
    if (!(maxDistance > 0) || !(radius > 0) || dir == Vec3(0)) return false;
    btSphereShape sphere(radius);
    SweepCallback callback(*m_Impl, origin, radius, maxDistance, mask, triggers, nullptr);
    btTransform from(btQuaternion::getIdentity(), ToBt(origin));
    btTransform to(btQuaternion::getIdentity(), ToBt(origin + dir * maxDistance));
    m_Impl->world->convexSweepTest(&sphere, from, to, callback);
    if (!callback.m_Found) return false;
    if (hit) *hit = callback.m_Best;
    return true;
}

int PhysicsWorld::SphereCastAll(const Vec3& origin, float radius, const Vec3& direction, float maxDistance,
                                LayerMask mask, std::span<RaycastHit> hits, QueryTriggers triggers) const {
    Impl& m = *m_Impl;
    m.scratchHits.clear();
    if (!(radius > 0)) return 0;
    btSphereShape sphere(radius);
    btTransform from(btQuaternion::getIdentity(), ToBt(origin));
    Overlaps(m, sphere, from, mask, triggers);
    Vec3 dir = math::Normalized(direction);
    for (RaycastHit& h : m.scratchHits) h.normal = -dir;
    if (maxDistance > 0 && dir != Vec3(0)) {
        btTransform to(btQuaternion::getIdentity(), ToBt(origin + dir * maxDistance));
        SweepCallback callback(m, origin, radius, maxDistance, mask, triggers, &m.scratchHits);
        m.world->convexSweepTest(&sphere, from, to, callback);
    }
    std::stable_sort(m.scratchHits.begin(), m.scratchHits.end(),
                     [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
    size_t count = std::min(m.scratchHits.size(), hits.size());
    std::copy_n(m.scratchHits.begin(), count, hits.begin());
    return int(count);
}

int PhysicsWorld::OverlapSphere(const Vec3& center, float radius, LayerMask mask, std::span<ColliderId> found,
                                QueryTriggers triggers) const {
    m_Impl->scratchHits.clear();
    if (!(radius > 0)) return 0;
    btSphereShape sphere(radius);
    Overlaps(*m_Impl, sphere, btTransform(btQuaternion::getIdentity(), ToBt(center)), mask, triggers);
    return CopyColliders(m_Impl->scratchHits, found);
}

int PhysicsWorld::OverlapBox(const Vec3& center, const Vec3& halfExtents, const Quat& rotation, LayerMask mask,
                             std::span<ColliderId> found, QueryTriggers triggers) const {
    m_Impl->scratchHits.clear();
    Vec3 half = glm::abs(halfExtents);
    if (!(half.x > 0 && half.y > 0 && half.z > 0)) return 0;
    btBoxShape box(ToBt(half));
    box.setMargin(std::min(0.04f, 0.25f * std::min({half.x, half.y, half.z})));
    Overlaps(*m_Impl, box, btTransform(ToBt(rotation), ToBt(center)), mask, triggers);
    return CopyColliders(m_Impl->scratchHits, found);
}

}  // namespace engine

// Ray and sphere casts and overlap tests. Layers, enabled state and trigger
// flags are read from the colliders themselves at the time of the query, so
// a change made a moment ago already counts.
#include <btBulletDynamicsCommon.h>

#include <algorithm>

#include "engine/physics/bullet_math.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/sphere_sweep.h"
#include "engine/physics/world_impl.h"

namespace engine {

using namespace physics;

namespace {

using Impl = PhysicsWorld::Impl;

// The broadphase part of every query's filter: bodies pass on the layers of
// their solid colliders, each collider is checked again once it is hit.
bool MayHit(const Impl& m, const btBroadphaseProxy* proxy, LayerMask mask, QueryTriggers triggers) {
    // The second user index tells whether the object is a body or a lone collider; the first is
    // its slot in the matching table.
    auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    if (object->getUserIndex2() == kKindBody) return (m.bodies.slots[object->getUserIndex()].layers & mask) != 0;
    // Objects marked as neither have no slot to look up, so they are left out before the index is
    // used.
    if (object->getUserIndex2() != kKindCollider) return false;
    return m.InMask(m.colliders.slots[object->getUserIndex()], mask, triggers);
}

// Copies the layer and user data out of the slots, so the hit keeps its values if the collider
// changes later. Without a body, slot 0 gives an empty body id and user data 0.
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

// The nearest touch of a sweep against one mesh collider, from the solver.
// Touches at the very start mean the sphere began in the mesh: skipped.
class MeshRay : public btCollisionWorld::RayResultCallback {
public:
    // Takes each result without comparing, because Bullet reports only hits nearer than the
    // fraction returned last. The normal may come in the object's space and is then turned into
    // world space.
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override {
        m_closestHitFraction = result.m_hitFraction;
        m_collisionObject = result.m_collisionObject;
        m_Normal = normalInWorldSpace
                       ? result.m_hitNormalLocal
                       : result.m_collisionObject->getWorldTransform().getBasis() * result.m_hitNormalLocal;
        return m_closestHitFraction;
    }
    btVector3 m_Normal{0, 1, 0};
};

class MeshSweep : public btCollisionWorld::ConvexResultCallback {
public:
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool normalInWorldSpace) override {
        // Handing back the standing fraction leaves the sweep as long as it was, so a touch at
        // fraction 0 does not hide a later one at 0.3.
        if (result.m_hitFraction <= 1e-6f) return m_closestHitFraction;
        m_closestHitFraction = result.m_hitFraction;
        m_Normal = normalInWorldSpace
                       ? result.m_hitNormalLocal
                       : result.m_hitCollisionObject->getWorldTransform().getBasis() * result.m_hitNormalLocal;
        m_Point = result.m_hitPointLocal;
        m_Found = true;
        return m_closestHitFraction;
    }
    btVector3 m_Normal{0, 1, 0}, m_Point{0, 0, 0};
    bool m_Found = false;
};

// Walks the broadphase along a ray or swept sphere and tests each collider
// it meets. Single mode keeps the nearest hit and shortens the walk to it;
// "all" mode keeps the nearest hit of every collider. Either skips what
// the sphere starts in.
class CastWalk : public btBroadphaseRayCallback {
public:
    // The direction must have unit length, so that distances along the ray and m_lambda_max are in
    // world units. A null list selects single mode.
    CastWalk(const Impl& m, const Vec3& origin, const Vec3& dir, float length, float radius, LayerMask mask,
             QueryTriggers triggers, std::vector<RaycastHit>* all)
        : m_Impl(m), m_Origin(origin), m_Dir(dir), m_Radius(radius), m_Mask(mask), m_Triggers(triggers), m_All(all) {
        for (int i = 0; i < 3; ++i) {
            // Bullet's box test multiplies by the inverse direction and uses the signs to pick the
            // near and far corners. A zero component gets a huge inverse instead of a division by
            // zero: direction (0, 0, -2) scaled to (0, 0, -1) gives signs 0, 0, 1.
            m_rayDirectionInverse[i] = dir[i] == 0 ? btScalar(BT_LARGE_FLOAT) : btScalar(1) / dir[i];
            m_signs[i] = m_rayDirectionInverse[i] < 0;
        }
        m_lambda_max = length;
    }

    void Run() {
        btVector3 from = ToBt(m_Origin), to = ToBt(m_Origin + m_Dir * float(m_lambda_max));
        // The boxes are widened by the radius on every side, so a thin ray through the broadphase
        // also meets colliders that only the edge of the sphere would touch. Radius 0 leaves a
        // plain ray.
        btVector3 grow(m_Radius, m_Radius, m_Radius);
        m_Impl.broadphase->rayTest(from, to, *this, -grow, grow);
    }

    bool process(const btBroadphaseProxy* proxy) override {
        if (!MayHit(m_Impl, proxy, m_Mask, m_Triggers)) return true;
        auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        if (object->getUserIndex2() == kKindCollider) {
            Test(uint32_t(object->getUserIndex()));
            return true;
        }
        // The broadphase sees a body as one box, so each solid collider in it has to be tested by
        // itself. Colliders with objects of their own are met separately, through the branch
        // above.
        for (uint32_t slot : m_Impl.bodies.slots[object->getUserIndex()].colliders) {
            if (m_Impl.IsSolidChild(m_Impl.colliders.slots[slot])) Test(slot);
        }
        return true;
    }

    bool m_Found = false;
    RaycastHit m_Best;

private:
    void Test(uint32_t slot) {
        const ColliderSlot& c = m_Impl.colliders.slots[slot];
        // Needed again for a body's colliders: the body passed if any of its layers was in the
        // mask, which says nothing about this one.
        if (!m_Impl.InMask(c, m_Mask, m_Triggers)) return;
        Pose frame;
        m_Impl.ColliderWorldTransform(slot, &frame);
        // In "all" mode SphereCastAll has already collected what overlaps the start, with distance
        // 0, so nothing is lost by leaving it out here.
        if (m_Impl.ContainsSphere(slot, m_Origin, m_Radius, frame)) return;
        // In single mode this is the distance of the best hit so far, so later colliders are swept
        // only that far.
        float length = float(m_lambda_max);
        Vec3 centre = frame.position + frame.rotation * c.scaled.offset;
        // The cast is moved into the shape's own space, where the shape is centred on the origin
        // and lined up with the axes. The conjugate undoes a unit rotation. Scale is already in
        // the scaled sizes, so lengths are unchanged: for a box at (0, 0, 5) turned 90 degrees
        // about y, a cast from the origin along +z becomes one from (5, 0, 0) along -x.
        Quat back = glm::conjugate(frame.rotation);
        Vec3 from = back * (m_Origin - centre), dir = back * m_Dir;
        SweepResult sweep;
        bool hit = false;
        switch (c.scaled.type) {
            case ShapeType::Sphere:
                hit = SweepSphereSphere(from, dir, length, m_Radius, c.scaled.radius, &sweep);
                break;
            case ShapeType::Capsule: {
                Vec3 core(0);
                // The capsule is treated as a segment along its axis with a radius around it,
                // running from -core to core. A half segment of 0 leaves a sphere.
                core[c.scaled.axis] = c.scaled.halfSegment;
                hit = SweepSphereCapsule(from, dir, length, m_Radius, -core, core, c.scaled.radius, &sweep);
                break;
            }
            case ShapeType::Box:
                hit = SweepSphereBox(from, dir, length, m_Radius, c.scaled.half, &sweep);
                break;
            case ShapeType::Mesh:
                hit = TestMesh(slot, frame, length, &sweep);
                break;
        }
        if (!hit) return;
        // The mesh test already works in world space; the others answer in the shape's space and
        // have to be turned back.
        Vec3 normal = c.scaled.type == ShapeType::Mesh ? sweep.normal : frame.rotation * sweep.normal;
        // At the touch the sphere's centre lies one radius off the surface, along the normal. In
        // the example above, with half extents 1 and radius 0.5, the distance is 3.5 and the
        // normal (0, 0, -1), which gives (0, 0, 4), the near face of the box.
        Vec3 point = m_Origin + m_Dir * sweep.distance - normal * m_Radius;
        Keep(MakeHit(m_Impl, slot, point, normal, sweep.distance));
    }

    // Meshes go through the solver's own triangle tests, in world space.
    bool TestMesh(uint32_t slot, const Pose& frame, float length, SweepResult* out) {
        const ColliderSlot& c = m_Impl.colliders.slots[slot];
        // A mesh that is part of a body has no object of its own, so the body's stands in. The
        // shape and pose are passed separately, so the test is still made against this collider
        // alone.
        btCollisionObject* object = c.object ? c.object.get() : m_Impl.bodies.slots[c.body].rigid.get();
        btTransform pose = ToBt(frame);
        btTransform from(btQuaternion::getIdentity(), ToBt(m_Origin));
        btTransform to(btQuaternion::getIdentity(), ToBt(m_Origin + m_Dir * length));
        // A ray has no volume to sweep, so it takes Bullet's ray test. Both tests give a fraction
        // of the way from start to end, which times length is a distance: 0.25 of 8 is 2.
        if (m_Radius <= 0) {
            MeshRay ray;
            btCollisionWorld::rayTestSingle(from, to, object, c.shape.get(), pose, ray);
            if (!ray.hasHit()) return false;
            *out = {float(ray.m_closestHitFraction) * length, math::Normalized(FromBt(ray.m_Normal))};
            return true;
        }
        btSphereShape sphere(m_Radius);
        MeshSweep sweep;
        btCollisionWorld::objectQuerySingle(&sphere, from, to, object, c.shape.get(), pose, sweep, 0);
        if (!sweep.m_Found) return false;
        *out = {float(sweep.m_closestHitFraction) * length, math::Normalized(FromBt(sweep.m_Normal))};
        return true;
    }

    void Keep(const RaycastHit& hit) {
        if (!m_All) {
            // On a tie the first hit found stays.
            if (m_Found && hit.distance >= m_Best.distance) return;
            m_Best = hit;
            m_Found = true;
            m_lambda_max = hit.distance;  // nothing further can be nearer
            return;
        }
        // Each collider has at most one entry. One that overlapped the start is in the list at
        // distance 0, and no later hit can replace it.
        auto same =
            std::find_if(m_All->begin(), m_All->end(), [&](const RaycastHit& h) { return h.collider == hit.collider; });
        if (same == m_All->end()) {
            m_All->push_back(hit);
        } else if (hit.distance < same->distance) {
            *same = hit;
        }
    }

    const Impl& m_Impl;
    Vec3 m_Origin, m_Dir;
    float m_Radius;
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
        // Bullet can report points for shapes that are close but apart; a positive distance is
        // such a gap and does not count as overlap.
        if (point.getDistance() > 0) return 0;
        // The probe can be on either side of the pair, so the collider and its child index are
        // taken from the side that is not the probe.
        bool probeFirst = wrap0->getCollisionObject() == m_Probe;
        uint32_t slot = m_Impl.ColliderOf(probeFirst ? wrap1->getCollisionObject() : wrap0->getCollisionObject(),
                                          probeFirst ? index1 : index0);
        if (slot == 0 || !m_Impl.InMask(m_Impl.colliders.slots[slot], m_Mask, m_Triggers)) return 0;
        ColliderId id = m_Impl.ColliderIdOf(slot);
        // One collider may produce several contact points but is listed once, with the first. The
        // normal stays zero here; SphereCastAll puts in its own.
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

// Adds to scratchHits without clearing it, so callers clear it first. That list is shared by
// SphereCastAll and both overlap queries, const as they are, so one must finish before the next
// begins on the same world.
void Overlaps(Impl& m, btCollisionShape& shape, const btTransform& pose, LayerMask mask, QueryTriggers triggers) {
    btCollisionObject probe;
    probe.setCollisionShape(&shape);
    probe.setWorldTransform(pose);
    OverlapCallback callback(m, &probe, mask, triggers, m.scratchHits);
    m.world->contactTest(&probe, callback);
}

// Returns how many ids were written, not how many were found: three hits with room for two give 2.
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
    // An index that is not one of the children falls back to the first child, so a body with a
    // single collider is resolved whatever index Bullet reports.
    if (childIndex < 0 || childIndex >= count) childIndex = 0;
    // Each child shape carries the slot of its collider as its user index.
    return uint32_t(compound.getChildShape(childIndex)->getUserIndex());
}

// The layer is used as a shift, so it must be within 0..31. A trigger is refused only when the
// query asks to ignore triggers.
bool PhysicsWorld::Impl::InMask(const ColliderSlot& c, LayerMask mask, QueryTriggers triggers) const {
    return c.alive && c.inWorld && (mask & LayerBit(c.desc.layer)) != 0 &&
           !(c.desc.trigger && triggers == QueryTriggers::Ignore);
}

bool PhysicsWorld::Raycast(const Vec3& origin, const Vec3& direction, float maxDistance, LayerMask mask,
                           RaycastHit* hit, QueryTriggers triggers) const {
    // With radius 0 the sweep becomes a ray, so both share the same rules for filtering and for
    // starting inside.
    return SphereCast(origin, 0, direction, maxDistance, mask, hit, triggers);
}

bool PhysicsWorld::SphereCast(const Vec3& origin, float radius, const Vec3& direction, float maxDistance,
                              LayerMask mask, RaycastHit* hit, QueryTriggers triggers) const {
    Vec3 dir = math::Normalized(direction);
    // The negated tests refuse NaN too. As the direction is normalised, its length does not
    // stretch the cast: (0, 0, 10) with a maximum of 4 reaches 4.
    if (!(maxDistance > 0) || !(radius >= 0) || dir == Vec3(0)) return false;
    CastWalk walk(*m_Impl, origin, dir, maxDistance, radius, mask, triggers, nullptr);
    walk.Run();
    if (!walk.m_Found) return false;
    // A caller that only needs a yes or no may pass null.
    if (hit) *hit = walk.m_Best;
    return true;
}

int PhysicsWorld::SphereCastAll(const Vec3& origin, float radius, const Vec3& direction, float maxDistance,
                                LayerMask mask, std::span<RaycastHit> hits, QueryTriggers triggers) const {
    Impl& m = *m_Impl;
    m.scratchHits.clear();
    // Unlike SphereCast, this needs a positive radius, because the start is tested with a real
    // sphere.
    if (!(radius > 0)) return 0;
    btSphereShape sphere(radius);
    Overlaps(m, sphere, btTransform(btQuaternion::getIdentity(), ToBt(origin)), mask, triggers);
    Vec3 dir = math::Normalized(direction);
    // Overlaps at the start have no surface normal, so they get one pointing back along the cast.
    // This runs before the walk adds hits that have normals of their own.
    for (RaycastHit& h : m.scratchHits) h.normal = -dir;
    // With no distance or direction, the overlaps at the start are still returned.
    if (maxDistance > 0 && dir != Vec3(0)) {
        CastWalk walk(m, origin, dir, maxDistance, radius, mask, triggers, &m.scratchHits);
        walk.Run();
    }
    // A plain sort, ties broken by id: a stable one would allocate each call.
    std::sort(m.scratchHits.begin(), m.scratchHits.end(), [](const RaycastHit& a, const RaycastHit& b) {
        return a.distance != b.distance ? a.distance < b.distance : a.collider.Key() < b.collider.Key();
    });
    // Cut only after sorting, so a short buffer loses the farthest hits.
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
    // Negative half extents count as their positive size, while a zero or NaN on any axis finds
    // nothing.
    Vec3 half = glm::abs(halfExtents);
    if (!(half.x > 0 && half.y > 0 && half.z > 0)) return 0;
    btBoxShape box(ToBt(half));
    // Bullet keeps a box's margin inside its half extents, so a thin box needs a smaller one: a
    // smallest half extent of 0.1 gives 0.025, and from 0.16 upward the margin stays 0.04.
    box.setMargin(std::min(0.04f, 0.25f * std::min({half.x, half.y, half.z})));
    Overlaps(*m_Impl, box, btTransform(ToBt(rotation), ToBt(center)), mask, triggers);
    return CopyColliders(m_Impl->scratchHits, found);
}

}  // namespace engine

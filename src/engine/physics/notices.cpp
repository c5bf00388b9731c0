// Contact and trigger notices. Each step lists the pairs that touch or
// overlap now, compares them with the last step's list and reports what is
// new (and, for triggers, what has gone). Nothing of the solver is walked
// while the caller handles them: the lists are plain copies.
#include <btBulletDynamicsCommon.h>

#include <algorithm>

#include "engine/physics/bullet_math.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/world_impl.h"

namespace engine {

using namespace physics;

namespace {

constexpr float kTouchSlop = 0.005f;  // m: contact points this far apart still touch

// Collects what overlaps one trigger. Other triggers count only when one of
// the two is carried by a body, and each such pair is taken once.
class TriggerCallback : public btCollisionWorld::ContactResultCallback {
public:
    TriggerCallback(const PhysicsWorld::Impl& impl, uint32_t slot, std::vector<PairKey>& out)
        : m_Impl(impl), m_Slot(slot), m_Self(impl.colliders.slots[slot]), m_Out(out) {}

    // Replaces Bullet's own group and mask test, so the layer matrix is applied here by hand.
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        if (object == m_Self.object.get()) return false;
        LayerMask allowed = m_Impl.matrix[m_Self.desc.layer];
        if (object->getUserIndex2() == kKindBody) {
            uint32_t body = uint32_t(object->getUserIndex());
            // A trigger ignores the body that carries it. Another body passes if one of its layers
            // is allowed; the layer of the child that was hit is checked later by Accepts.
            return body != m_Self.body && (m_Impl.bodies.slots[body].layers & allowed) != 0;
        }
        return object->getUserIndex2() == kKindCollider && Accepts(uint32_t(object->getUserIndex()));
    }

    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* wrap0, int, int index0,
                             const btCollisionObjectWrapper* wrap1, int, int index1) override {
        // A positive distance means the shapes are near but still apart.
        if (point.getDistance() > 0) return 0;
        // Bullet may hand over the two objects in either order, so the trigger's side is looked up
        // first. The index on the other side then tells which child of a compound was hit.
        bool selfFirst = wrap0->getCollisionObject() == m_Self.object.get();
        const btCollisionObject* other = selfFirst ? wrap1->getCollisionObject() : wrap0->getCollisionObject();
        uint32_t slot = m_Impl.ColliderOf(other, selfFirst ? index1 : index0);
        if (slot != 0 && Accepts(slot))
            m_Out.push_back({m_Impl.ColliderIdOf(m_Slot).Key(), m_Impl.ColliderIdOf(slot).Key()});
        return 0;
    }

private:
    bool Accepts(uint32_t slot) const {
        const ColliderSlot& o = m_Impl.colliders.slots[slot];
        // Body 0 means no body, so two loose colliders do not count as sharing one.
        if (!o.alive || !o.inWorld || (m_Self.body != 0 && o.body == m_Self.body)) return false;
        if (!(m_Impl.matrix[m_Self.desc.layer] & LayerBit(o.desc.layer))) return false;
        if (!o.desc.trigger) return true;
        // Two triggers find each other from both sides, and only the lower slot reports it: with
        // slots 4 and 9, trigger 4 lists 9 and trigger 9 skips 4.
        return (m_Self.body != 0 || o.body != 0) && slot > m_Slot;
    }

    const PhysicsWorld::Impl& m_Impl;
    uint32_t m_Slot;
    const ColliderSlot& m_Self;
    std::vector<PairKey>& m_Out;
};

// The list must be sorted by the same key that keyOf returns, since this is a binary search.
template <typename T, typename Key>
bool Contains(const std::vector<T>& sorted, const PairKey& key, Key keyOf) {
    auto it = std::lower_bound(sorted.begin(), sorted.end(), key,
                               [&](const T& item, const PairKey& k) { return keyOf(item) < k; });
    return it != sorted.end() && keyOf(*it) == key;
}

}  // namespace

NoticeSide PhysicsWorld::Impl::Side(uint32_t slot) const {
    const ColliderSlot& c = colliders.slots[slot];
    // Copies ids and user data and keeps no pointers, so a notice can be read after its collider
    // is gone.
    NoticeSide side{ColliderIdOf(slot), BodyIdOf(c.body), c.desc.userData, 0};
    if (c.body) side.bodyUserData = bodies.slots[c.body].desc.userData;
    return side;
}

void PhysicsWorld::Impl::GatherContacts() {
    touchesNow.clear();
    int manifolds = dispatcher->getNumManifolds();
    for (int i = 0; i < manifolds; ++i) {
        const btPersistentManifold* manifold = dispatcher->getManifoldByIndexInternal(i);
        const btManifoldPoint* deepest = nullptr;
        for (int p = 0; p < manifold->getNumContacts(); ++p) {
            const btManifoldPoint& point = manifold->getContactPoint(p);
            // Negative distances are penetration, so the smallest one is the deepest. Of points at
            // 0.002, -0.01 and 0.02 the last is too far apart and -0.01 is chosen.
            if (point.getDistance() <= kTouchSlop && (!deepest || point.getDistance() < deepest->getDistance())) {
                deepest = &point;
            }
        }
        if (!deepest) continue;
        uint32_t a = ColliderOf(manifold->getBody0(), deepest->m_index0);
        uint32_t b = ColliderOf(manifold->getBody1(), deepest->m_index1);
        if (a == 0 || b == 0) continue;
        ContactNotice notice{Side(a), Side(b),
                             FromBt((deepest->getPositionWorldOnA() + deepest->getPositionWorldOnB()) * 0.5f),
                             FromBt(deepest->m_normalWorldOnB), Vec3(0)};
        uint32_t bodyA = colliders.slots[a].body, bodyB = colliders.slots[b].body;
        Vec3 velocityA = bodyA ? bodies.slots[bodyA].stepVelocity : Vec3(0);
        Vec3 velocityB = bodyB ? bodies.slots[bodyB].stepVelocity : Vec3(0);
        // The velocity of b as seen from a: with a moving at 5 along x and b at rest it is -5
        // along x.
        notice.relativeVelocity = velocityB - velocityA;
        PairKey key{ColliderIdOf(a).Key(), ColliderIdOf(b).Key()};
        // The solver may list the same two colliders either way round in different steps. Putting
        // the smaller key first lets them match the last step's entry, and the notice is turned
        // with it so that its sides still fit the key.
        if (key.b < key.a) {
            std::swap(key.a, key.b);
            notice = notice.Flipped();
        }
        touchesNow.push_back({key, notice});
    }
    auto byKey = [](const Touch& t) { return t.key; };
    std::sort(touchesNow.begin(), touchesNow.end(), [](const Touch& x, const Touch& y) { return x.key < y.key; });
    for (size_t i = 0; i < touchesNow.size(); ++i) {
        // Two colliders can share several manifolds. Sorting puts equal keys side by side, so just
        // the first of them is reported.
        if (i > 0 && touchesNow[i].key == touchesNow[i - 1].key) continue;
        if (!Contains(touchesBefore, touchesNow[i].key, byKey)) contacts.push_back(touchesNow[i].notice);
    }
    // This step's list becomes the one to compare with next time, and the old buffer is reused.
    std::swap(touchesNow, touchesBefore);
}

void PhysicsWorld::Impl::GatherTriggers() {
    overlapsNow.clear();
    for (uint32_t slot : triggerSlots) {
        // The callback adds a pair for each touching point, so the list may hold duplicates until
        // it is sorted and made unique below. The trigger is always the first half of a key.
        TriggerCallback callback(*this, slot, overlapsNow);
        world->contactTest(colliders.slots[slot].object.get(), callback);
    }
    std::sort(overlapsNow.begin(), overlapsNow.end());
    overlapsNow.erase(std::unique(overlapsNow.begin(), overlapsNow.end()), overlapsNow.end());
    auto same = [](const PairKey& k) { return k; };
    auto notice = [&](const PairKey& key, bool enter) {
        // The slots are read as they are now, also for an exit. DestroyCollider drops a collider's
        // pairs, so an exit does not name a slot that has been released.
        triggers.push_back({Side(uint32_t(key.a)), Side(uint32_t(key.b)), enter});
    };
    for (const PairKey& key : overlapsNow) {
        if (!Contains(overlapsBefore, key, same)) notice(key, true);
    }
    // What was there before and is missing now has left. With A and B before, and B and C now, C
    // enters, A exits and B is silent.
    for (const PairKey& key : overlapsBefore) {
        if (!Contains(overlapsNow, key, same)) notice(key, false);
    }
    std::swap(overlapsNow, overlapsBefore);
}

}  // namespace engine

// The shapes of the physics world as components. A collider belongs to the
// nearest active Rigidbody on its object or above it; without one it is
// static. It follows its object's layer, pose and scale (a zero scale makes
// it inert), and a trigger reports what enters and leaves it instead of
// pushing back.
#pragma once

#include <vector>

#include "engine/physics/physics_types.h"
#include "engine/scene/component.h"

namespace engine {

template <typename T>
class Fields;
class Rigidbody;
class PhysicsWorld;

class Collider : public Component {
public:
    static void Describe(Fields<Collider>& fields);

    ColliderId SolverId() const { return m_Collider; }
    Rigidbody* AttachedRigidbody() const;
    bool IsTrigger() const { return m_IsTrigger; }
    void SetTrigger(bool trigger);
    const Vec3& Center() const { return m_Center; }
    void SetCenter(const Vec3& center);
    // World-space bounds, also while disabled.
    Bounds WorldBounds() const;

protected:
    virtual void FillShape(ColliderDesc& desc) const = 0;
    // Rebuilds the shape after a size changed.
    void Reshape();

    void OnDestroy() override;

private:
    friend class PhysicsScene;
    friend class Rigidbody;

    void OnActivate() override;
    void OnDeactivate() override;
    // Finds its body again and moves there; also after the body changed.
    void Attach();
    Pose PoseOnBody(const Rigidbody* body) const;
    // Brings layer, pose and scale up to date with the object.
    void Sync(PhysicsWorld& solver);

    bool m_IsTrigger = false;
    Vec3 m_Center{0};

    ColliderId m_Collider;
    ComponentId m_Rigidbody;  // the body it is on, if any
    uint64_t m_SeenVersion = 0;
    int m_SeenLayer = -1;
    Vec3 m_SeenScale{1};
};

class BoxCollider : public Collider {
    ENGINE_COMPONENT(BoxCollider)
public:
    static void Describe(Fields<BoxCollider>& fields);
    const Vec3& Size() const { return m_Size; }
    void SetSize(const Vec3& size);

private:
    void FillShape(ColliderDesc& desc) const override;
    Vec3 m_Size{1};
};

class SphereCollider : public Collider {
    ENGINE_COMPONENT(SphereCollider)
public:
    static void Describe(Fields<SphereCollider>& fields);
    float Radius() const { return m_Radius; }
    void SetRadius(float radius);

private:
    void FillShape(ColliderDesc& desc) const override;
    float m_Radius = 0.5f;
};

class CapsuleCollider : public Collider {
    ENGINE_COMPONENT(CapsuleCollider)
public:
    static void Describe(Fields<CapsuleCollider>& fields);
    float Radius() const { return m_Radius; }
    void SetRadius(float radius);
    float Height() const { return m_Height; }
    void SetHeight(float height);

private:
    void FillShape(ColliderDesc& desc) const override;
    float m_Radius = 0.5f;
    float m_Height = 2;
    int m_Direction = 1;  // 0 x, 1 y, 2 z
};

// Triangles in the object's own space; static and kinematic bodies only.
class MeshCollider : public Collider {
    ENGINE_COMPONENT(MeshCollider)
public:
    void SetTriangles(const std::vector<Vec3>& vertices, const std::vector<uint32_t>& indices);

private:
    void FillShape(ColliderDesc& desc) const override;
    void OnDestroy() override;
    MeshId m_Mesh;
};

}  // namespace engine

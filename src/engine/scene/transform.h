// Where an object is: a local pose under its parent, and the world pose
// derived from it on demand. Every object has exactly one, and the hierarchy
// of objects is the hierarchy of their transforms.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/base/math.h"

namespace engine {

class Object;

class Transform {
public:
    explicit Transform(Object& owner) : m_Object(&owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    Object& GetObject() const { return *m_Object; }

    const Vec3& LocalPosition() const { return m_LocalPosition; }
    const Quat& LocalRotation() const { return m_LocalRotation; }
    const Vec3& LocalScale() const { return m_LocalScale; }
    Vec3 LocalEulerAngles() const { return math::EulerAngles(m_LocalRotation); }
    void SetLocalPosition(const Vec3& position);
    void SetLocalRotation(const Quat& rotation);
    void SetLocalScale(const Vec3& scale);
    void SetLocalEulerAngles(const Vec3& degrees) { SetLocalRotation(math::Euler(degrees)); }
    void SetLocalPose(const Vec3& position, const Quat& rotation);

    Vec3 Position() const;
    Quat Rotation() const;
    Vec3 EulerAngles() const { return math::EulerAngles(Rotation()); }
    Vec3 LossyScale() const;
    void SetPosition(const Vec3& position);
    void SetRotation(const Quat& rotation);
    void SetEulerAngles(const Vec3& degrees) { SetRotation(math::Euler(degrees)); }
    void SetPose(const Vec3& position, const Quat& rotation);

    Vec3 Forward() const { return Rotation() * math::kForward; }
    Vec3 Right() const { return Rotation() * math::kRight; }
    Vec3 Up() const { return Rotation() * math::kUp; }
    void SetForward(const Vec3& forward) { SetRotation(math::LookRotation(forward)); }
    void LookAt(const Vec3& target, const Vec3& up = math::kUp);
    void Rotate(const Vec3& degrees, bool worldSpace = false);
    void Translate(const Vec3& offset, bool worldSpace = false);

    const Mat4& LocalToWorld() const;
    Vec3 TransformPoint(const Vec3& point) const;
    Vec3 TransformDirection(const Vec3& direction) const { return Rotation() * direction; }
    Vec3 InverseTransformPoint(const Vec3& point) const;

    Transform* Parent() const { return m_Parent; }
    // Keeps the world pose unless told otherwise. A null parent makes a root.
    void SetParent(Transform* parent, bool keepWorldPose = true);
    size_t ChildCount() const { return m_Children.size(); }
    Transform& Child(size_t index) const { return *m_Children[index]; }
    const std::vector<Transform*>& Children() const { return m_Children; }
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling() { SetSiblingIndex(int(1u << 30)); }
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    bool IsChildOf(const Transform& other) const;  // true for itself too
    Transform* Root();
    // "A/B/C" below this one, by object name.
    Transform* Find(std::string_view path) const;

    // Bumped whenever this pose or an ancestor's changes (physics and
    // renderers compare it with what they last saw).
    uint64_t Version() const { return m_Version; }

private:
    friend class World;
    void MarkChanged();

    Object* m_Object;
    Transform* m_Parent = nullptr;
    std::vector<Transform*> m_Children;
    Vec3 m_LocalPosition{0};
    Quat m_LocalRotation{1, 0, 0, 0};
    Vec3 m_LocalScale{1};
    mutable Mat4 m_World{1};
    mutable bool m_WorldDirty = true;
    uint64_t m_Version = 1;
};

}  // namespace engine

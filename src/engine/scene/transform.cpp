/*
 * Keeps each node's local pose as the source of truth and derives world values from it through the
 * parent chain. The local setters end in MarkChanged, which flags the subtree; LocalToWorld
 * rebuilds a flagged matrix only when someone asks for it. World-space setters convert into the
 * parent's space and then use the local ones. Root order and reparenting belong to the world, so
 * those calls go there.
 */
#include "engine/scene/transform.h"

#include <algorithm>

#include "engine/scene/object.h"
#include "engine/scene/world.h"

namespace engine {
namespace {
// One counter serves all transforms; the nodes reached by one walk share a number, and a later
// change gets a higher one.
uint64_t g_NextVersion = 2;
}

void Transform::MarkChanged() {
    // A dirty node's subtree is dirty already, so the walk may stop there.
    uint64_t version = g_NextVersion++;
    // One stack for every call: pose writes happen thousands of times a frame.
    static std::vector<Transform*> stack;
    size_t base = stack.size();  // a nested call only walks what it pushed
    stack.push_back(this);
    while (stack.size() > base) {
        Transform* node = stack.back();
        stack.pop_back();
        // The starting node is exempt, so it gets a new version even when it was dirty already.
        if (node != this && node->m_WorldDirty) continue;
        node->m_WorldDirty = true;
        node->m_Version = version;
        for (Transform* child : node->m_Children) stack.push_back(child);
    }
}

void Transform::SetLocalPosition(const Vec3& position) {
    m_LocalPosition = position;
    MarkChanged();
}

void Transform::SetLocalRotation(const Quat& rotation) {
    m_LocalRotation = glm::normalize(rotation);
    MarkChanged();
}

void Transform::SetLocalScale(const Vec3& scale) {
    m_LocalScale = scale;
    MarkChanged();
}

// Sets both parts with a single walk of the subtree, where two separate setters would make two.
void Transform::SetLocalPose(const Vec3& position, const Quat& rotation) {
    m_LocalPosition = position;
    m_LocalRotation = glm::normalize(rotation);
    MarkChanged();
}

const Mat4& Transform::LocalToWorld() const {
    if (m_WorldDirty) {
        Mat4 local = math::Trs(m_LocalPosition, m_LocalRotation, m_LocalScale);
        // The recursion cleans every ancestor before this node, so reading a matrix never leaves a
        // clean node under a dirty one. MarkChanged relies on that when it stops early.
        m_World = m_Parent ? m_Parent->LocalToWorld() * local : local;
        m_WorldDirty = false;
    }
    return m_World;
}

Vec3 Transform::Position() const { return Vec3(LocalToWorld()[3]); }

// Composes the local rotations up the chain, each parent on the left, rather than reading them
// from the matrix, where scale is mixed in. Nothing is cached, so the cost grows with depth.
Quat Transform::Rotation() const {
    Quat rotation = m_LocalRotation;
    for (Transform* parent = m_Parent; parent; parent = parent->m_Parent) rotation = parent->m_LocalRotation * rotation;
    return rotation;
}

// Multiplies axis by axis and leaves out the rotations between the nodes.
Vec3 Transform::LossyScale() const {
    Vec3 scale = m_LocalScale;
    for (Transform* parent = m_Parent; parent; parent = parent->m_Parent) scale *= parent->m_LocalScale;
    return scale;
}

namespace {
// Inverse that survives a zero scale on some axis: that axis maps to zero.
Vec3 SafeInverseScale(const Vec3& scale) {
    // Scale (2, 0, 4) gives (0.5, 0, 0.25); a plain division would put an infinity on the flat
    // axis.
    auto inverse = [](float s) { return std::abs(s) < 1e-12f ? 0.0f : 1.0f / s; };
    return {inverse(scale.x), inverse(scale.y), inverse(scale.z)};
}
}  // namespace

void Transform::SetPosition(const Vec3& position) {
    if (!m_Parent) {
        SetLocalPosition(position);
        return;
    }
    // With an unrotated parent at x = 10 and scale 2, world x = 14 becomes local x = (14 - 10) *
    // 0.5 = 2.
    SetLocalPosition(m_Parent->InverseTransformPoint(position));
}

void Transform::SetRotation(const Quat& rotation) {
    if (!m_Parent) {
        SetLocalRotation(rotation);
        return;
    }
    // World rotation is parent * local, so local is the parent's inverse * world, in that order.
    SetLocalRotation(glm::inverse(m_Parent->Rotation()) * rotation);
}

void Transform::SetPose(const Vec3& position, const Quat& rotation) {
    if (!m_Parent) {
        SetLocalPose(position, rotation);
        return;
    }
    SetLocalPose(m_Parent->InverseTransformPoint(position), glm::inverse(m_Parent->Rotation()) * rotation);
}

void Transform::LookAt(const Vec3& target, const Vec3& up) {
    Vec3 direction = target - Position();
    // A target within about a millionth of a unit gives no usable direction, so the rotation stays
    // as it is.
    if (math::SqrMagnitude(direction) < 1e-12f) return;
    SetRotation(math::LookRotation(direction, up));
}

// Multiplying on the left turns about the world's axes, on the right about the node's own.
void Transform::Rotate(const Vec3& degrees, bool worldSpace) {
    Quat delta = math::Euler(degrees);
    if (worldSpace)
        SetRotation(delta * Rotation());
    else
        SetLocalRotation(m_LocalRotation * delta);
}

void Transform::Translate(const Vec3& offset, bool worldSpace) {
    SetPosition(Position() + (worldSpace ? offset : TransformDirection(offset)));
}

Vec3 Transform::TransformPoint(const Vec3& point) const { return Vec3(LocalToWorld() * Vec4(point, 1.0f)); }

// Undoes translation, then rotation, then scale, the reverse of how the local matrix applies them.
// An axis with zero scale comes back as 0.
Vec3 Transform::InverseTransformPoint(const Vec3& point) const {
    Vec3 local = glm::inverse(Rotation()) * (point - Position());
    return local * SafeInverseScale(LossyScale());
}

void Transform::SetParent(Transform* parent, bool keepWorldPose) {
    World::Current().Reparent(*this, parent, keepWorldPose);
}

int Transform::SiblingIndex() const {
    if (!m_Parent) return World::Current().RootIndex(*this);
    auto& siblings = m_Parent->m_Children;
    return int(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!m_Parent) {
        World::Current().SetRootIndex(*this, index);
        return;
    }
    auto& siblings = m_Parent->m_Children;
    siblings.erase(std::find(siblings.begin(), siblings.end(), this));
    // The index counts positions after the removal: moving A to 2 in A, B, C, D gives B, C, A, D.
    // Out-of-range values go to the nearest end. Poses don't depend on sibling order, so nothing
    // is marked changed.
    index = std::clamp(index, 0, int(siblings.size()));
    siblings.insert(siblings.begin() + index, this);
}

// A transform counts as a child of itself.
bool Transform::IsChildOf(const Transform& other) const {
    for (const Transform* node = this; node; node = node->m_Parent)
        if (node == &other) return true;
    return false;
}

Transform* Transform::Root() {
    Transform* node = this;
    while (node->m_Parent) node = node->m_Parent;
    return node;
}

// Walks the path one part at a time from this node. "../Arm/Hand" goes to the parent, then its
// child Arm, then Arm's child Hand. An empty path returns this node, and going above a root or
// missing a name returns null.
Transform* Transform::Find(std::string_view path) const {
    const Transform* node = this;
    while (!path.empty()) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
        // Empty parts are skipped, so a leading, doubled or trailing slash changes nothing; a
        // leading one does not mean the root.
        if (part.empty() || part == ".") continue;
        if (part == "..") {
            node = node->m_Parent;
            if (!node) return nullptr;
            continue;
        }
        const Transform* found = nullptr;
        // Looks at direct children only, and the first in sibling order wins when names repeat.
        for (Transform* child : node->m_Children)
            if (child->m_Object->Name() == part) {
                found = child;
                break;
            }
        if (!found) return nullptr;
        node = found;
    }
    return const_cast<Transform*>(node);
}

}  // namespace engine

/*
 * Ties a collider component to one shape in the solver, which is created at the first activation,
 * then switched off and on, and released when the component is destroyed. Its pose is given
 * relative to the nearest active body, or in world space without one. Sync compares the object
 * with the values last passed on and sends just the differences. The concrete colliders describe
 * themselves through FillShape, which serves both creation and Reshape.
 */
#include "engine/physics/collider.h"

#include <cmath>

#include "engine/content/templates.h"
#include "engine/physics/physics_scene.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"

namespace engine {

namespace {

// The tolerances absorb the rounding of a pose recomputed from world transforms. The dot product
// is taken without its sign because q and -q are the same rotation.
bool Near(const Pose& a, const Pose& b) {
    return glm::all(glm::epsilonEqual(a.position, b.position, 1e-5f)) &&
           std::abs(glm::dot(a.rotation, b.rotation)) > 1 - 1e-7f;
}

// The nearest active body on the object or above it.
Rigidbody* NearestBody(const Object& object) {
    // An inactive body is passed over and the search goes on upward, so a collider can end up on a
    // body further above.
    for (const Object* node = &object; node; node = node->Parent()) {
        Rigidbody* body = node->GetComponent<Rigidbody>();
        if (body && body->IsActiveAndEnabled()) return body;
    }
    return nullptr;
}

}  // namespace

void Collider::Describe(Fields<Collider>& fields) {
    fields.Add("m_IsTrigger", &Collider::m_IsTrigger);
    fields.Add("m_Center", &Collider::m_Center);
}

Rigidbody* Collider::AttachedRigidbody() const {
    return dynamic_cast<Rigidbody*>(World::Current().Resolve(m_Rigidbody));
}

// Undoes the body's position and rotation but not its scale, so distances stay in world units.
// With the body at (10, 0, 0) turned 90 degrees about y, a collider at (10, 0, -1) gets the offset
// (1, 0, 0). The conjugate is the inverse only for unit rotations.
Pose Collider::PoseOnBody(const Rigidbody* body) const {
    const Transform& own = GetTransform();
    if (!body) return {own.Position(), own.Rotation()};
    if (&body->GetObject() == &GetObject()) return {};
    const Transform& base = body->GetTransform();
    Quat back = glm::conjugate(base.Rotation());
    return {back * (own.Position() - base.Position()), back * own.Rotation()};
}

void Collider::OnActivate() {
    PhysicsScene& scene = Physics();
    if (!scene.Solver().IsValid(m_Collider)) {
        Rigidbody* body = NearestBody(GetObject());
        ColliderDesc desc;
        FillShape(desc);
        desc.center = m_Center;
        desc.trigger = m_IsTrigger;
        desc.layer = GetObject().Layer();
        desc.pose = PoseOnBody(body);
        desc.scale = GetTransform().LossyScale();
        desc.userData = PackId(Component::Id());
        m_Collider = scene.Solver().CreateCollider(body ? body->Body() : BodyId{}, desc);
        m_Rigidbody = body ? body->Component::Id() : ComponentId{};
        // The description already holds the current state, so it is noted as seen and the next
        // Sync has nothing to repeat.
        m_SeenVersion = GetTransform().Version();
        m_SeenLayer = desc.layer;
        m_SeenScale = desc.scale;
    } else {
        // Whatever changed while it was off is taken up now.
        scene.Solver().SetColliderEnabled(m_Collider, true);
        Attach();
        // Forgets the version seen before, so Sync compares pose and scale instead of returning
        // early.
        m_SeenVersion = 0;
        Sync(scene.Solver());
    }
    scene.Add(*this);
}

// The solver's shape is kept, merely disabled, so its bounds can still be asked for and the next
// activation needn't build it again.
void Collider::OnDeactivate() {
    PhysicsScene& scene = Physics();
    scene.Remove(*this);
    scene.Solver().SetColliderEnabled(m_Collider, false);
}

void Collider::OnDestroy() {
    Physics().Solver().DestroyCollider(m_Collider);
    m_Collider = {};
}

void Collider::Attach() {
    Rigidbody* body = NearestBody(GetObject());
    m_Rigidbody = body ? body->Component::Id() : ComponentId{};
    // Without a body, an empty id goes along with the world pose.
    Physics().Solver().AttachCollider(m_Collider, body ? body->Body() : BodyId{}, PoseOnBody(body));
}

void Collider::Sync(PhysicsWorld& solver) {
    const Transform& transform = GetTransform();
    // Checked ahead of the version test, since a layer belongs to the object and not to its
    // transform.
    if (GetObject().Layer() != m_SeenLayer) {
        m_SeenLayer = GetObject().Layer();
        solver.SetColliderLayer(m_Collider, m_SeenLayer);
    }
    if (transform.Version() == m_SeenVersion) return;
    m_SeenVersion = transform.Version();
    // A body's own move changes its colliders' versions too; only a real
    // change of place on the body, or of scale, is passed on.
    const ColliderDesc* desc = solver.Describe(m_Collider);
    if (!desc) return;
    Rigidbody* body = NearestBody(GetObject());
    if (body != (m_Rigidbody ? AttachedRigidbody() : nullptr)) {
        Attach();  // moved under another body, or out from under one
        // Attach has just handed over a new pose, and the comparison below must be made against
        // that one.
        desc = solver.Describe(m_Collider);
    }
    Pose pose = PoseOnBody(body);
    if (!Near(pose, desc->pose)) solver.SetColliderPose(m_Collider, pose);
    Vec3 scale = transform.LossyScale();
    if (scale != m_SeenScale) {
        m_SeenScale = scale;
        solver.SetColliderScale(m_Collider, scale);
    }
}

void Collider::SetTrigger(bool trigger) {
    // The member holds the value too, because OnActivate builds the description from it.
    m_IsTrigger = trigger;
    Physics().Solver().SetColliderTrigger(m_Collider, trigger);
}

void Collider::SetCenter(const Vec3& center) {
    m_Center = center;
    Physics().Solver().SetColliderCenter(m_Collider, center);
}

Bounds Collider::WorldBounds() const {
    // Brings the solver up to date first; otherwise moves made since the last sync would be
    // missing from the bounds.
    Physics().Sync();
    return Physics().Solver().ColliderBounds(m_Collider);
}

// Copies the current description, lets FillShape overwrite its own fields and sends all three
// sizes back. For a sphere only the radius differs; size and height return as they were. Without a
// shape in the solver it does nothing, and the sizes are picked up at creation.
void Collider::Reshape() {
    PhysicsWorld& solver = Physics().Solver();
    const ColliderDesc* desc = solver.Describe(m_Collider);
    if (!desc) return;
    ColliderDesc shape = *desc;
    FillShape(shape);
    solver.SetBoxSize(m_Collider, shape.size);
    solver.SetRadius(m_Collider, shape.radius);
    solver.SetCapsuleHeight(m_Collider, shape.height);
}

void BoxCollider::Describe(Fields<BoxCollider>& fields) {
    fields.Extends<Collider>();
    fields.Add("m_Size", &BoxCollider::m_Size);
}
void BoxCollider::FillShape(ColliderDesc& desc) const {
    desc.shape = ShapeType::Box;
    desc.size = m_Size;
}
void BoxCollider::SetSize(const Vec3& size) {
    m_Size = size;
    Reshape();
}
ENGINE_REGISTER_COMPONENT(BoxCollider)

void SphereCollider::Describe(Fields<SphereCollider>& fields) {
    fields.Extends<Collider>();
    fields.Add("m_Radius", &SphereCollider::m_Radius);
}
void SphereCollider::FillShape(ColliderDesc& desc) const {
    desc.shape = ShapeType::Sphere;
    desc.radius = m_Radius;
}
void SphereCollider::SetRadius(float radius) {
    m_Radius = radius;
    Reshape();
}
ENGINE_REGISTER_COMPONENT(SphereCollider)

void CapsuleCollider::Describe(Fields<CapsuleCollider>& fields) {
    fields.Extends<Collider>();
    fields.Add("m_Radius", &CapsuleCollider::m_Radius);
    fields.Add("m_Height", &CapsuleCollider::m_Height);
    fields.Add("m_Direction", &CapsuleCollider::m_Direction);
}
void CapsuleCollider::FillShape(ColliderDesc& desc) const {
    desc.shape = ShapeType::Capsule;
    desc.radius = m_Radius;
    desc.height = m_Height;
    // Takes effect at creation only, as Reshape doesn't pass the axis on.
    desc.axis = m_Direction;
}
void CapsuleCollider::SetRadius(float radius) {
    m_Radius = radius;
    Reshape();
}
void CapsuleCollider::SetHeight(float height) {
    m_Height = height;
    Reshape();
}
ENGINE_REGISTER_COMPONENT(CapsuleCollider)

void MeshCollider::SetTriangles(const std::vector<Vec3>& vertices, const std::vector<uint32_t>& indices) {
    PhysicsWorld& solver = Physics().Solver();
    solver.DestroyMesh(m_Mesh);  // colliders keep the triangles they use
    m_Mesh = solver.CreateMesh(vertices, indices);
    // Hands the new mesh to a collider that already exists; one created later gets it through
    // FillShape.
    solver.SetColliderMesh(SolverId(), m_Mesh);
}
void MeshCollider::FillShape(ColliderDesc& desc) const {
    desc.shape = ShapeType::Mesh;
    desc.mesh = m_Mesh;
}
void MeshCollider::OnDestroy() {
    // The collider goes first, so it no longer uses the mesh when that is destroyed.
    Collider::OnDestroy();
    Physics().Solver().DestroyMesh(m_Mesh);
}
ENGINE_REGISTER_COMPONENT(MeshCollider)

}  // namespace engine

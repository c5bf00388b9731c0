/*
 * Works out a camera's pose for the frame from its targets, then offers it as a state for the
 * brain. UpdateState starts from the transform's present pose, moves towards the follow point,
 * turns towards the look-at target from that new position, and adds noise last.
 */
#include "engine/camera/virtual_camera.h"

#include <cmath>

#include "engine/camera/camera_noise.h"
#include "engine/camera/camera_orbit.h"
#include "engine/camera/camera_system.h"
#include "engine/content/templates.h"

namespace engine {

namespace {

// The share of the remaining gap to close this frame.
float DampFactor(float damping, float dt) { return damping <= 0 ? 1 : 1 - std::exp(-dt / damping); }

}  // namespace

void VirtualCamera::Describe(Fields<VirtualCamera>& fields) {
    fields.Add("m_Priority", &VirtualCamera::m_Priority);
    fields.Add("m_Follow", &VirtualCamera::m_Follow);
    fields.Add("m_LookAt", &VirtualCamera::m_LookAt);
    fields.Add("m_FollowOffset", &VirtualCamera::m_FollowOffset);
    fields.Add("m_FollowDamping", &VirtualCamera::m_FollowDamping);
    fields.Add("m_LookAtDamping", &VirtualCamera::m_LookAtDamping);
    fields.Add("m_Lens", &VirtualCamera::m_Lens);
}

void VirtualCamera::OnActivate() {
    // The first update after activation jumps straight to its targets instead of gliding in from
    // an old pose.
    m_Snap = true;
    m_Stamp = CameraSystem::Of(World::Current()).Add(*this);
}

void VirtualCamera::OnDeactivate() { CameraSystem::Of(World::Current()).Remove(*this); }

void VirtualCamera::UpdateState(float dt) {
    Transform& transform = GetTransform();
    Vec3 position = transform.Position();
    Quat rotation = transform.Rotation();
    if (Transform* follow = m_Follow.Get()) {
        Vec3 offset = m_FollowOffset;
        if (auto* orbit = GetComponent<CameraOrbit>(); orbit && orbit->Enabled()) {
            orbit->Advance(dt);
            // The offset turns about the world's up axis and ignores the target's own rotation.
            offset = math::AngleAxis(orbit->Heading(), math::kUp) * offset;
        }
        Vec3 wanted = follow->Position() + offset;
        // Damping is a time constant in seconds: with damping 1 and dt 0.1 about 9.5% of the gap
        // closes.
        position = m_Snap ? wanted : position + (wanted - position) * DampFactor(m_FollowDamping, dt);
    }
    if (Transform* lookAt = m_LookAt.Get()) {
        Vec3 toTarget = lookAt->Position() - position;
        // Almost on top of the target there is no usable direction, so the old rotation stays.
        if (math::SqrMagnitude(toTarget) > math::kEpsilon) {
            Quat wanted = math::LookRotation(toTarget);
            rotation = m_Snap ? wanted : math::Slerp(rotation, wanted, DampFactor(m_LookAtDamping, dt));
        }
    }
    m_Snap = false;
    transform.SetPose(position, rotation);
    m_State = {position, rotation, m_Lens};
    // Noise touches m_State and not the transform; otherwise the next frame would damp from a
    // shaken pose.
    if (auto* noise = GetComponent<CameraNoise>(); noise && noise->Enabled()) noise->Apply(m_State, dt);
}

ENGINE_REGISTER_COMPONENT(VirtualCamera)

}  // namespace engine

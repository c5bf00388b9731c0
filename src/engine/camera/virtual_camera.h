// A place the real camera can look from. It follows a target with an
// offset (swung round by an orbit on the same object), turns to look at
// another, eases both with damping, and offers the result, shaken by any
// noise on its object, to the camera brains. The live one of highest
// priority is shown. A target that is destroyed or cleared leaves the
// camera where it was. It moves on unscaled time, so it runs while the game
// is paused.
#pragma once

#include <cstdint>

#include "engine/camera/camera_state.h"
#include "engine/scene/ref.h"

namespace engine {

template <typename T>
class Fields;

class VirtualCamera : public Component {
    ENGINE_COMPONENT(VirtualCamera)
public:
    static void Describe(Fields<VirtualCamera>& fields);

    int Priority() const { return m_Priority; }
    void SetPriority(int priority) { m_Priority = priority; }

    Transform* Follow() const { return m_Follow.Get(); }
    void SetFollow(Transform* target) { m_Follow = target; }
    Transform* LookAt() const { return m_LookAt.Get(); }
    void SetLookAt(Transform* target) { m_LookAt = target; }
    void SetFollowOffset(const Vec3& offset) { m_FollowOffset = offset; }

    Lens& GetLens() { return m_Lens; }
    const Lens& GetLens() const { return m_Lens; }
    void SetLens(const Lens& lens) { m_Lens = lens; }

    // After the last camera update: the pose with damping and noise.
    const CameraState& State() const { return m_State; }
    // Grows each time a camera is activated; the later wins a tie.
    uint64_t ActivationStamp() const { return m_Stamp; }

    void UpdateState(float dt);

private:
    void OnActivate() override;
    void OnDeactivate() override;

    int m_Priority = 10;
    Ref<Transform> m_Follow;
    Ref<Transform> m_LookAt;
    Vec3 m_FollowOffset{0, 2, -6};  // metres from the follow target, in world axes
    float m_FollowDamping = 0;      // seconds to close about two thirds of the gap; 0 snaps
    float m_LookAtDamping = 0;
    Lens m_Lens;

    CameraState m_State;
    uint64_t m_Stamp = 0;
    bool m_Snap = true;
};

}  // namespace engine

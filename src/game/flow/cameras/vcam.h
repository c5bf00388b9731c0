// One role's virtual camera: it widens the view on tall screens, eases the
// field of view toward a target for the scope and shooting zooms, and runs
// timed shakes. All of it on unscaled time, so it works while play is frozen.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "game/common/camera_type.h"

namespace engine {
class VirtualCamera;
class CameraNoise;
template <typename T>
class Fields;
}  // namespace engine

class cVCam : public engine::Component {
    ENGINE_COMPONENT(cVCam)
public:
    static void Describe(engine::Fields<cVCam>& fields);

    // The factor on the authored field of view for a screen of this aspect
    // (width / height): 1.16 at 0.46 and narrower, 1 at 0.8 and wider.
    static float TallScreenFactor(float aspect);

    void SetShake(float amplitudeGain, float frequencyGain, float duration);
    void EnableScopeZoom(bool enabled);
    void EnableZoom(bool enabled);
    engine::VirtualCamera* GetCamera() const { return m_VCam.Get(); }
    // One frame of zoom and shake over dt unscaled seconds.
    void Advance(float dt);

    Enums::eCameraType m_CameraType = Enums::eCameraType::NOT_SET;
    engine::Ref<engine::VirtualCamera> m_VCam;
    engine::Ref<engine::CameraNoise> m_Noise;
    float m_StopShakeTimer = 0;  // s
    float m_BaseFOV = 60;        // degrees
    float m_TargetFOV = 60;
    float m_FOVSpeed = 0;  // degrees per second

private:
    void OnCreate() override;
    void OnFrame() override;
};

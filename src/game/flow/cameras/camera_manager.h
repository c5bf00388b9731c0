// Keeps one virtual camera per role, shows one role at a time and points the
// roles at their targets. The real camera and its brain sit on the same
// object. One instance, in Core::CameraManager.
#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "game/common/camera_type.h"

class cVCam;
namespace engine {
class Camera;
class CameraBrain;
class Transform;
template <typename T>
class Fields;
}  // namespace engine

class cCameraManager : public engine::Component {
    ENGINE_COMPONENT(cCameraManager)
public:
    using eCameraType = Enums::eCameraType;
    static constexpr int kOrder = -600;  // before the virtual cameras that register with it

    static void Describe(engine::Fields<cCameraManager>& fields);

    void RegisterVCam(cVCam& vCam);
    void ShowCamera(eCameraType cameraType);
    void LookAt(eCameraType cameraType, engine::Transform* target);
    void Follow(eCameraType cameraType, engine::Transform* target);
    cVCam* TryGetVCam(eCameraType cameraType) const;
    cVCam* GetActiveCamera() const;
    engine::Camera* GetCamera() const;
    void OnTransitionFinished(eCameraType fromCamera);

    engine::Ref<engine::Camera> m_Camera;
    engine::Ref<engine::CameraBrain> m_Brain;
    std::vector<engine::Ref<cVCam>> m_VCams;
    engine::Ref<cVCam> m_ActiveCamera;

private:
    void OnCreate() override;
    void OnDestroy() override;
};

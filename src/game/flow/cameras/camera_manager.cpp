/*
 * Shows a role by enabling its virtual camera and disabling the others, which leaves the blend
 * itself to the brain. Virtual cameras enter through RegisterVCam, and ShowCamera, LookAt and
 * Follow then find them by type, so a call made before the registration does not reach that
 * camera. OnTransitionFinished is the way back: it is called with the type that was left once the
 * blend is over.
 */
#include "game/flow/cameras/camera_manager.h"

#include "engine/camera/camera_brain.h"
#include "engine/camera/virtual_camera.h"
#include "engine/content/fields.h"
#include "engine/content/templates.h"
#include "engine/render/camera.h"
#include "engine/scene/object.h"
#include "game/core/core.h"
#include "game/flow/cameras/vcam.h"
#include "game/ui/hud/gameplay_screen.h"

ENGINE_REGISTER_COMPONENT(cCameraManager)

void cCameraManager::Describe(engine::Fields<cCameraManager>&) {}

void cCameraManager::OnCreate() {
    // The camera may sit on a child of the manager (the level's MainCamera).
    m_Camera = GetObject().GetComponentInChildren<engine::Camera>(true);
    m_Brain = GetObject().GetComponent<engine::CameraBrain>();
    Core::CameraManager = this;
}

void cCameraManager::OnDestroy() {
    // Another manager may have put itself in the slot since, and its registration must survive
    // this one's destruction.
    if (Core::CameraManager.Get() == this) Core::CameraManager = nullptr;
}

cVCam* cCameraManager::GetActiveCamera() const { return m_ActiveCamera.Get(); }

engine::Camera* cCameraManager::GetCamera() const { return m_Camera.Get(); }

void cCameraManager::RegisterVCam(cVCam& vCam) {
    for (engine::Ref<cVCam>& registered : m_VCams) {
        // A later camera of the same type takes over the slot, so the type lookup finds the newest
        // one. References that are no longer set fail the first test and are not matched.
        if (registered && registered->m_CameraType == vCam.m_CameraType) {
            registered = vCam;
            return;
        }
    }
    m_VCams.emplace_back(vCam);
}

// A type with no registered camera still switches the others off, and m_ActiveCamera keeps its
// earlier value.
void cCameraManager::ShowCamera(eCameraType cameraType) {
    for (const engine::Ref<cVCam>& registered : m_VCams) {
        cVCam* vcam = registered.Get();
        engine::VirtualCamera* camera = vcam ? vcam->GetCamera() : nullptr;
        if (!camera) continue;
        if (vcam->m_CameraType == cameraType) {
            // Off and on again, so that the brain blends to it afresh even
            // when it is the one already shown.
            if (camera->Enabled()) camera->SetEnabled(false);
            camera->SetEnabled(true);
            m_ActiveCamera = vcam;
        } else if (camera->Enabled()) {
            camera->SetEnabled(false);
        }
    }
}

void cCameraManager::LookAt(eCameraType cameraType, engine::Transform* target) {
    if (cVCam* vcam = TryGetVCam(cameraType))
        if (engine::VirtualCamera* camera = vcam->GetCamera()) camera->SetLookAt(target);
}

void cCameraManager::Follow(eCameraType cameraType, engine::Transform* target) {
    if (cVCam* vcam = TryGetVCam(cameraType))
        if (engine::VirtualCamera* camera = vcam->GetCamera()) camera->SetFollow(target);
}

cVCam* cCameraManager::TryGetVCam(eCameraType cameraType) const {
    for (const engine::Ref<cVCam>& registered : m_VCams)
        if (registered && registered->m_CameraType == cameraType) return registered.Get();
    return nullptr;
}

void cCameraManager::OnTransitionFinished(eCameraType fromCamera) {
    // Only the blend out of TITLE_HELICOPTER matters here: the crosshair appears when that blend
    // has ended, not when the switch is ordered.
    if (fromCamera != eCameraType::TITLE_HELICOPTER) return;
    if (cGameplayScreen* hud = Core::GameplayScreen.Get()) hud->SetCrosshairActive(true, true);
}

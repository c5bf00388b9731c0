#include "game/flow/cameras/camera_manager.h"

#include "engine/camera/camera_brain.h"
#include "engine/camera/virtual_camera.h"
#include "engine/content/fields.h"
#include "engine/content/templates.h"
#include "engine/render/camera.h"
#include "game/core/core.h"
#include "game/flow/cameras/vcam.h"

ENGINE_REGISTER_COMPONENT(cCameraManager)

void cCameraManager::Describe(engine::Fields<cCameraManager>&) {}

void cCameraManager::OnCreate() {
    // SKELETON
}

void cCameraManager::RegisterVCam(cVCam&) {
    // SKELETON
}

void cCameraManager::ShowCamera(eCameraType) {
    // SKELETON
}

void cCameraManager::LookAt(eCameraType, engine::Transform*) {
    // SKELETON
}

void cCameraManager::Follow(eCameraType, engine::Transform*) {
    // SKELETON
}

cVCam* cCameraManager::TryGetVCam(eCameraType) const {
    return nullptr;  // SKELETON
}

void cCameraManager::OnTransitionFinished(eCameraType) {
    // SKELETON
}

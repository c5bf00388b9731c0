#include "game/flow/cameras/vcam.h"

#include "engine/camera/camera_noise.h"
#include "engine/camera/virtual_camera.h"
#include "engine/content/fields.h"
#include "engine/content/templates.h"

ENGINE_REGISTER_COMPONENT(cVCam)

void cVCam::Describe(engine::Fields<cVCam>& fields) { fields.Add("m_CameraType", &cVCam::m_CameraType); }

float cVCam::TallScreenFactor(float) {
    return 1;  // SKELETON
}

void cVCam::OnCreate() {
    // SKELETON
}

void cVCam::OnFrame() {
    // SKELETON
}

void cVCam::Advance(float) {
    // SKELETON
}

void cVCam::SetShake(float, float, float) {
    // SKELETON
}

void cVCam::EnableScopeZoom(bool) {
    // SKELETON
}

void cVCam::EnableZoom(bool) {
    // SKELETON
}

#include "game/flow/cameras/camera_brain_helper.h"

#include "engine/camera/camera_brain.h"
#include "engine/camera/virtual_camera.h"
#include "engine/content/fields.h"
#include "engine/content/templates.h"

ENGINE_REGISTER_COMPONENT(CameraBrainHelper)

void cCameraDefinition::Describe(engine::Fields<cCameraDefinition>& fields) {
    fields.Add("m_Name", &cCameraDefinition::m_Name);
    fields.Add("m_Type", &cCameraDefinition::m_Type);
}

void CameraBrainHelper::Describe(engine::Fields<CameraBrainHelper>& fields) {
    fields.Add("m_SupportedCameras", &CameraBrainHelper::m_SupportedCameras);
    fields.Add("m_Brain", &CameraBrainHelper::m_Brain);
}

void CameraBrainHelper::OnCreate() {
    // SKELETON
}

void CameraBrainHelper::OnDestroy() {
    // SKELETON
}

void CameraBrainHelper::OnCameraActivated(engine::VirtualCamera*, engine::VirtualCamera*) {
    // SKELETON
}

void CameraBrainHelper::CheckBrainIsBlending() {
    // SKELETON
}

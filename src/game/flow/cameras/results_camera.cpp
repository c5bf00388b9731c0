#include "game/flow/cameras/results_camera.h"

#include "engine/camera/camera_orbit.h"
#include "engine/camera/virtual_camera.h"
#include "engine/content/fields.h"
#include "engine/content/templates.h"

ENGINE_REGISTER_COMPONENT(cResultsCamera)

void cResultsCamera::Describe(engine::Fields<cResultsCamera>& fields) { fields.Add("m_VCam", &cResultsCamera::m_VCam); }

void cResultsCamera::OnActivate() {
    // SKELETON
}

void cResultsCamera::OnFrame() {
    // SKELETON
}

void cResultsCamera::Advance(float) {
    // SKELETON
}

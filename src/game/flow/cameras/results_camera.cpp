/*
 * Eases the orbit speed of the results camera. Activation looks up the orbit and puts its axis
 * back to the starting value, so a repeated visit begins slowly again; each frame then moves the
 * axis toward the steady value on unscaled time.
 */
#include "game/flow/cameras/results_camera.h"

#include "engine/camera/camera_orbit.h"
#include "engine/camera/virtual_camera.h"
#include "engine/content/fields.h"
#include "engine/content/templates.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"

ENGINE_REGISTER_COMPONENT(cResultsCamera)

namespace {
constexpr float kStartAxis = 0.01f;   // share of the orbit's top speed on arrival
constexpr float kSteadyAxis = 0.05f;  // and once settled
}  // namespace

void cResultsCamera::Describe(engine::Fields<cResultsCamera>& fields) { fields.Add("m_VCam", &cResultsCamera::m_VCam); }

void cResultsCamera::OnActivate() {
    if (!m_VCam) m_VCam = GetObject().GetComponent<engine::VirtualCamera>();
    if (engine::VirtualCamera* camera = m_VCam.Get()) m_Orbit = camera->GetObject().GetComponent<engine::CameraOrbit>();
    if (engine::CameraOrbit* orbit = m_Orbit.Get()) orbit->SetAxisValue(kStartAxis);
}

void cResultsCamera::OnFrame() { Advance(engine::Time::UnscaledDelta()); }

void cResultsCamera::Advance(float dt) {
    engine::CameraOrbit* orbit = m_Orbit.Get();
    if (!orbit) return;
    const float value = orbit->AxisValue();
    // Covers 0.5 * dt of the remaining gap: from 0.01 with dt 0.1, the step is 0.04 * 0.05 =
    // 0.002. The clamp stops frames longer than two seconds from overshooting.
    orbit->SetAxisValue(value + (kSteadyAxis - value) * engine::math::Clamp01(0.5f * dt));
}

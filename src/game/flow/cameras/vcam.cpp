/*
 * Fits a virtual camera to the screen, registers it with the manager and animates it per frame.
 * The zoom calls only choose a target and a speed, and Advance moves the lens there. Both zooms
 * share m_TargetFOV and m_FOVSpeed, so the latest call wins, and switching either one off returns
 * to the base view. SetShake acts at once, and Advance ends the shake when its timer runs out.
 */
#include "game/flow/cameras/vcam.h"

#include <algorithm>
#include <cmath>

#include "engine/camera/camera_noise.h"
#include "engine/camera/virtual_camera.h"
#include "engine/content/fields.h"
#include "engine/content/templates.h"
#include "engine/render/render_system.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"
#include "game/core/core.h"
#include "game/core/settings/settings.h"
#include "game/flow/cameras/camera_manager.h"

ENGINE_REGISTER_COMPONENT(cVCam)

void cVCam::Describe(engine::Fields<cVCam>& fields) { fields.Add("m_CameraType", &cVCam::m_CameraType); }

float cVCam::TallScreenFactor(float aspect) {
    // 0.34 is the span from 0.46 to 0.8. An aspect of 0.63 gives t = 0.5 and so a factor of 1.08.
    const float t = std::clamp((aspect - 0.46f) / 0.34f, 0.0f, 1.0f);
    return 1.16f - 0.16f * t;
}

void cVCam::OnCreate() {
    m_VCam = GetObject().GetComponent<engine::VirtualCamera>();
    m_Noise = GetObject().GetComponent<engine::CameraNoise>();
    const engine::IVec2 size = engine::RenderSystem::Of(engine::World::Current()).TargetSize();
    if (engine::VirtualCamera* camera = m_VCam.Get()) {
        engine::Lens lens = camera->GetLens();
        if (size.y > 0) lens.fieldOfView *= TallScreenFactor(float(size.x) / float(size.y));
        camera->SetLens(lens);
        // Taken after the widening, so zooming out returns to the widened view. Setting the target
        // as well keeps Advance from moving the lens before a zoom is asked for.
        m_BaseFOV = m_TargetFOV = lens.fieldOfView;
    }
    if (cCameraManager* manager = Core::CameraManager.Get()) manager->RegisterVCam(*this);
}

void cVCam::OnFrame() { Advance(engine::Time::UnscaledDelta()); }

void cVCam::Advance(float dt) {
    if (engine::VirtualCamera* camera = m_VCam.Get()) {
        engine::Lens lens = camera->GetLens();
        if (lens.fieldOfView != m_TargetFOV) {
            const float step = m_FOVSpeed * dt;
            const float gap = m_TargetFOV - lens.fieldOfView;
            // Landing exactly on the target is what lets the inequality test above end the motion.
            // With a step of 1 and a target of 40, 60 becomes 59, while 40.5 becomes 40.
            lens.fieldOfView = std::abs(gap) <= step ? m_TargetFOV : lens.fieldOfView + std::copysign(step, gap);
            camera->SetLens(lens);
        }
    }
    if (m_StopShakeTimer > 0) {
        m_StopShakeTimer -= dt;
        // This call also sets the timer to 0, so it runs once per shake. A shake started with
        // duration 0 is not timed and lasts until the next SetShake.
        if (m_StopShakeTimer <= 0) SetShake(0, 0, 0);
    }
}

void cVCam::SetShake(float amplitudeGain, float frequencyGain, float duration) {
    if (engine::CameraNoise* noise = m_Noise.Get()) {
        noise->SetAmplitudeGain(amplitudeGain);
        noise->SetFrequencyGain(frequencyGain);
    }
    m_StopShakeTimer = duration;
}

void cVCam::EnableScopeZoom(bool enabled) {
    const cSettings* settings = Core::Settings.Get();
    if (!settings) return;
    m_FOVSpeed = enabled ? settings->m_ScopeZoomInSpeed : settings->m_ScopeZoomOutSpeed;
    // The setting is a magnification that divides the angle: a zoom of 2 turns a base of 60
    // degrees into 30.
    m_TargetFOV = enabled ? m_BaseFOV / settings->m_ScopeZoom : m_BaseFOV;
}

void cVCam::EnableZoom(bool enabled) {
    const cSettings* settings = Core::Settings.Get();
    if (!settings) return;
    m_FOVSpeed = enabled ? settings->m_ShootingZoomInSpeed : settings->m_ShootingZoomOutSpeed;
    m_TargetFOV = enabled ? m_BaseFOV / settings->m_ShootingFOVZoom : m_BaseFOV;
}

/*
 * Feeds amplitude and frequency to the camera's noise while a countdown runs, then silences it and
 * disables itself. TriggerCameraShake loads the settings, refills the countdown and enables the
 * component, so a new shake replaces a running one instead of adding to it.
 */
#include "game/core/effects/camera_shake.h"

#include "engine/content/templates.h"

#include "engine/camera/camera_noise.h"
#include "engine/camera/virtual_camera.h"
#include "engine/platform/input.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"

ENGINE_REGISTER_COMPONENT(cBasicCameraShake)

void cBasicCameraShake::Describe(engine::Fields<cBasicCameraShake>& fields) {
    fields.Add("ShakeDuration", &cBasicCameraShake::ShakeDuration);
    fields.Add("ShakeAmplitude", &cBasicCameraShake::ShakeAmplitude);
    fields.Add("ShakeFrequency", &cBasicCameraShake::ShakeFrequency);
    fields.Add("VirtualCamera", &cBasicCameraShake::VirtualCamera);
}

// The component created last takes over the shared reference.
void cBasicCameraShake::OnCreate() { instance = engine::Ref<cBasicCameraShake>(this); }

void cBasicCameraShake::OnStart() {
    if (const engine::VirtualCamera* camera = VirtualCamera.Get())
        virtualCameraNoise = engine::Ref<engine::CameraNoise>(camera->GetObject().GetComponent<engine::CameraNoise>());
}

void cBasicCameraShake::TriggerCameraShake(eType type) {
    struct Preset {
        float frequency, duration, amplitude;
    };
    // Rows follow the values of eType, and the columns are frequency, duration, amplitude.
    // TARGET_HIT is 0, so it reads frequency 10 for 0.2 seconds at amplitude 0.7. A new type needs
    // its row at the matching place.
    static constexpr Preset kPresets[] = {{10, 0.2f, 0.7f}, {0.1f, 0.3f, 1}, {0.03f, 1, 2}, {1.5f, 0.5f, 1.5f}};
    const int index = int(type);
    // A type outside the table still shakes, with whatever settings are in place.
    if (index >= 0 && index < int(std::size(kPresets))) {
        ShakeFrequency = kPresets[index].frequency;
        ShakeDuration = kPresets[index].duration;
        ShakeAmplitude = kPresets[index].amplitude;
    }
    ShakeElapsedTime = ShakeDuration;
    SetEnabled(true);
}

void cBasicCameraShake::OnFrame() {
    if (engine::input::GetKey("s")) ShakeElapsedTime = ShakeDuration;
    engine::CameraNoise* noise = virtualCameraNoise.Get();
    // Without a camera or noise the countdown stands still.
    if (!VirtualCamera.Get() || !noise) return;
    if (ShakeElapsedTime > 0) {
        noise->SetAmplitudeGain(ShakeAmplitude);
        noise->SetFrequencyGain(ShakeFrequency);
        ShakeElapsedTime -= engine::Time::Delta();
    } else {
        // The gain must reach 0 before the component goes off, or the noise would keep its last
        // amplitude.
        noise->SetAmplitudeGain(0);
        ShakeElapsedTime = 0;
        SetEnabled(false);
    }
}

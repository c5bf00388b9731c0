// Shakes a virtual camera through its noise stage for a short time, with a
// few presets. Holding S keeps it shaking, for tuning on a desktop.
#pragma once

#include "engine/content/enum_info.h"
#include "engine/content/fields.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class VirtualCamera;
class CameraNoise;
}  // namespace engine

class cBasicCameraShake : public engine::Component {
    ENGINE_COMPONENT(cBasicCameraShake)
public:
    ENGINE_NESTED_ENUM(eType, TARGET_HIT = 0, LAND = 1, JUMP = 2, FEVER_ACTIVATED = 3)
    static void Describe(engine::Fields<cBasicCameraShake>& fields);

    void TriggerCameraShake(eType type);

    float ShakeDuration = 0.3f;  // seconds
    float ShakeAmplitude = 1.2f;
    float ShakeFrequency = 2;
    float ShakeElapsedTime = 0;  // seconds of shaking left
    engine::Ref<engine::VirtualCamera> VirtualCamera;

    static inline engine::Ref<cBasicCameraShake> instance;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

    engine::Ref<engine::CameraNoise> virtualCameraNoise;
};

// The diorama's show: particle effects at a building while it rises and when
// it is finished, and a slow sway of the whole display about its up axis.
#pragma once

#include "engine/base/math.h"
#include "engine/content/fields.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class ParticleSystem;
}
class cDioramaItem;

class cDioramaEffectsManager : public engine::Component {
    ENGINE_COMPONENT(cDioramaEffectsManager)
public:
    static void Describe(engine::Fields<cDioramaEffectsManager>& fields);

    static void PlayAtPosition(engine::ParticleSystem* ps, engine::Vec3 pos);
    void PlayFXDioramaFinished(engine::Component* sender);

    engine::Ref<engine::ParticleSystem> fxUnlockProgress;
    engine::Ref<engine::ParticleSystem> fxItemFinished;
    engine::Ref<engine::ParticleSystem> fxDioramaFinish;

private:
    void OnActivate() override;
    void OnDeactivate() override;
    void OnItemBeingBuild(cDioramaItem* item);
    void OnItemFinished(cDioramaItem* item);
    int m_BuildListener = 0;
    int m_FinishListener = 0;
};

class cDioramaRotationController : public engine::Component {
    ENGINE_COMPONENT(cDioramaRotationController)
public:
    static void Describe(engine::Fields<cDioramaRotationController>& fields);

    float rotationSpeed = 1;
    float maxAngle = 60;  // degrees
    engine::Quat initialRotation{1, 0, 0, 0};

private:
    void OnActivate() override;
    void OnFrame() override;
    bool m_HasInitial = false;
};

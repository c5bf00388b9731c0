#include "game/core/effects/look_at_camera.h"

#include "engine/content/templates.h"

#include "engine/particles/particle_system.h"
#include "engine/render/camera.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "game/core/core.h"
#include "game/flow/cameras/camera_manager.h"

ENGINE_REGISTER_COMPONENT(cLookAtCamera)
ENGINE_REGISTER_COMPONENT(ParticleSystemTrigger)

void cLookAtCamera::Describe(engine::Fields<cLookAtCamera>& fields) {
    fields.Add("m_Target", &cLookAtCamera::m_Target);
}

void cLookAtCamera::OnStart() {
    const cCameraManager* cameras = Core::CameraManager.Get();
    if (const engine::Camera* camera = cameras ? cameras->m_Camera.Get() : nullptr)
        m_Target = engine::Ref<engine::Transform>(&camera->GetTransform());
}

void cLookAtCamera::OnFrame() {
    if (const engine::Transform* target = m_Target.Get()) GetTransform().LookAt(target->Position());
}

void ParticleSystemTrigger::Describe(engine::Fields<ParticleSystemTrigger>& fields) {
    fields.Add("ps", &ParticleSystemTrigger::ps);
}

void ParticleSystemTrigger::PlayAtPosition(engine::Transform& sender) {
    engine::ParticleSystem* system = ps.Get();
    if (!system) return;
    system->GetTransform().SetPosition(sender.Position());
    system->Play();
}

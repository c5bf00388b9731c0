/*
 * Turns camera activations into one report at the end of a blend. OnCreate indexes the supported
 * cameras by object name and subscribes to the brain. An activation that leaves a listed camera
 * stores its name and starts a repeating check; the first check that finds the brain idle stops
 * the repeat, reports the stored camera's type and clears the name. A non-empty m_FromName marks a
 * watch in progress, so it must be cleared last, after the lookup that needs it.
 */
#include "game/flow/cameras/camera_brain_helper.h"

#include "engine/camera/camera_brain.h"
#include "engine/camera/virtual_camera.h"
#include "engine/content/fields.h"
#include "engine/content/templates.h"
#include "engine/scene/object.h"
#include "game/core/core.h"
#include "game/flow/cameras/camera_manager.h"
#include "game/flow/cameras/vcam.h"

ENGINE_REGISTER_COMPONENT(CameraBrainHelper)

namespace {
constexpr const char* kPoll = "CheckBrainIsBlending";
}

void cCameraDefinition::Describe(engine::Fields<cCameraDefinition>& fields) {
    fields.Add("m_Name", &cCameraDefinition::m_Name);
    fields.Add("m_Type", &cCameraDefinition::m_Type);
}

void CameraBrainHelper::Describe(engine::Fields<CameraBrainHelper>& fields) {
    fields.Add("m_SupportedCameras", &CameraBrainHelper::m_SupportedCameras);
    fields.Add("m_Brain", &CameraBrainHelper::m_Brain);
}

void CameraBrainHelper::OnCreate() {
    for (const cCameraDefinition& definition : m_SupportedCameras) m_NameToType[definition.m_Name] = definition.m_Type;
    // With no cameras listed there is no subscription, and m_ListenerId stays 0, which OnDestroy
    // takes as nothing to remove.
    if (m_SupportedCameras.empty()) return;
    if (!m_Brain) m_Brain = GetObject().GetComponent<engine::CameraBrain>();
    if (engine::CameraBrain* brain = m_Brain.Get())
        m_ListenerId = brain->AddActivatedListener(
            [this](engine::VirtualCamera* to, engine::VirtualCamera* from) { OnCameraActivated(to, from); });
}

void CameraBrainHelper::OnDestroy() {
    if (engine::CameraBrain* brain = m_Brain.Get(); brain && m_ListenerId) brain->RemoveActivatedListener(m_ListenerId);
}

void CameraBrainHelper::OnCameraActivated(engine::VirtualCamera*, engine::VirtualCamera* from) {
    // Leaving an unlisted camera changes nothing here, so a watch already running keeps the name
    // it has.
    if (!from || !m_NameToType.contains(from->GetObject().Name())) return;
    const bool wasWatching = !m_FromName.empty();
    fromCamera = from;
    m_FromName = from->GetObject().Name();
    if (wasWatching) return;  // the poll in progress reports the latest one
    // Set before the direct check because that check may finish at once, when no blend is running;
    // it then clears the flag and no repeat is started.
    m_Polling = true;
    CheckBrainIsBlending();
    if (m_Polling)
        InvokeRepeating(kPoll, CHECK_BRAIN_IS_BLENDING_REPEAT_RATE, CHECK_BRAIN_IS_BLENDING_REPEAT_RATE,
                        [this] { CheckBrainIsBlending(); });
}

void CameraBrainHelper::CheckBrainIsBlending() {
    // A brain that is gone counts as not blending, so the polling ends instead of running on.
    if (engine::CameraBrain* brain = m_Brain.Get(); brain && brain->IsBlending()) return;
    m_Polling = false;
    CancelInvoke(kPoll);
    const auto found = m_NameToType.find(m_FromName);
    if (cCameraManager* manager = Core::CameraManager.Get(); manager && found != m_NameToType.end())
        manager->OnTransitionFinished(found->second);
    fromCamera = nullptr;
    m_FromName.clear();
}

/*
 * Turns the choice made by CameraSystem into the picture shown. Each Update drops an active camera
 * that is no longer live, lets Switch set up a blend or a cut, and mixes m_State from BlendSource
 * and the active camera's state. The result then goes to the transform and the Camera. The virtual
 * cameras must have updated first, as their State is read here.
 */
#include "engine/camera/camera_brain.h"

#include "engine/camera/camera_system.h"
#include "engine/camera/virtual_camera.h"
#include "engine/content/templates.h"
#include "engine/render/camera.h"

namespace engine {

void CameraBrain::Describe(Fields<CameraBrain>& fields) {
    fields.Add("m_Blends", &CameraBrain::m_Blends);
    fields.Add("m_DefaultBlend", &CameraBrain::m_DefaultBlend);
}

int CameraBrain::AddActivatedListener(ActivatedListener listener) {
    m_Listeners.push_back({m_NextListener, std::move(listener)});
    // Ids count up from 1 and are not handed out again after a removal.
    return m_NextListener++;
}

void CameraBrain::RemoveActivatedListener(int id) {
    std::erase_if(m_Listeners, [id](const Listener& listener) { return listener.id == id; });
}

void CameraBrain::OnActivate() { CameraSystem::Of(World::Current()).Add(*this); }
void CameraBrain::OnDeactivate() { CameraSystem::Of(World::Current()).Remove(*this); }

void CameraBrain::Update(float dt) {
    VirtualCamera* best = CameraSystem::Of(World::Current()).Best();
    VirtualCamera* active = m_Active.Get();
    // Kept for the listeners, since m_Active is cleared below when this camera has gone off.
    VirtualCamera* previous = active;
    if (active && !active->IsActiveAndEnabled()) {
        // Switched off or gone: hold the last view until another is live.
        m_Active.Reset();
        m_Blending = false;
        active = nullptr;
    }
    if (best && best != active) Switch(best, previous);
    // Read again, because Switch has just replaced it.
    active = m_Active.Get();
    if (!active) return;

    const CameraState& target = active->State();
    if (m_Blending) {
        m_BlendElapsed += dt;
        // The frame that starts a blend already counts its dt: with time 2 and dt 0.5 it shows t =
        // 0.25, which EaseInOut turns into 0.156 of the way.
        float t = m_BlendElapsed / m_Blend.time;
        if (t >= 1) m_Blending = false;
        m_State = m_Blending ? Lerp(BlendSource(), target, m_Blend.Evaluate(t)) : target;
    } else {
        m_State = target;
    }
    m_HasState = true;
    GetTransform().SetPose(m_State.position, m_State.rotation);
    if (auto* camera = GetComponent<Camera>()) {
        camera->SetFieldOfView(m_State.lens.fieldOfView);
        camera->SetClipPlanes(m_State.lens.nearPlane, m_State.lens.farPlane);
    }
}

void CameraBrain::Switch(VirtualCamera* to, VirtualCamera* shownBefore) {
    VirtualCamera* from = m_Active.Get();
    CameraBlend blend;
    blend.style = CameraBlendStyle::Cut;
    // With no outgoing camera there is no pair to look up, so the first camera, or one that
    // follows a camera switched off, comes in as a cut.
    if (from && m_HasState) {
        const std::string& fromName = from->GetObject().Name();
        const std::string& toName = to->GetObject().Name();
        blend = m_Blends ? m_Blends->Find(fromName, toName) : m_DefaultBlend;
    }
    bool wasBlending = m_Blending;
    // IsCut also covers a time of zero or less, which keeps the division by m_Blend.time in Update
    // away from zero.
    m_Blending = !blend.IsCut();
    if (m_Blending) {
        // Mid-blend, the picture on screen is the start; else the outgoing camera, while it stays live.
        m_FromState = m_State;
        m_From = wasBlending ? nullptr : from;
        m_Blend = blend;
        m_BlendElapsed = 0;
    }
    m_Active = to;
    // The listeners hear which camera was shown before, also when it was
    // switched off on the way to this one (a cut, then).
    Raise(to, from ? from : shownBefore);
}

CameraState CameraBrain::BlendSource() {
    // Refreshes the start while the outgoing camera is live, so a blend away from a moving camera
    // keeps moving. Once that camera goes off, its last state stays as the start.
    if (VirtualCamera* from = m_From.Get(); from && from->IsActiveAndEnabled()) m_FromState = from->State();
    return m_FromState;
}

void CameraBrain::Raise(VirtualCamera* to, VirtualCamera* from) {
    Ref<VirtualCamera> toRef = to, fromRef = from;
    std::vector<Listener> listeners = m_Listeners;  // a listener may remove itself
    for (const Listener& listener : listeners) listener.call(toRef.Get(), fromRef.Get());
}

ENGINE_REGISTER_COMPONENT(CameraBrain)

}  // namespace engine

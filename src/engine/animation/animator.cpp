/*
 * Runs a state machine over normalised time and turns it into poses, clip events and state
 * reports. Advance is the hub: it moves the playing states, fires their events, ends a finished
 * cross-fade, looks for a transition, hands the weighted states to AnimatorBindings and then calls
 * the state listeners. m_Current is the state playing and m_Next the one being faded to, where an
 * index of -1 means none. State changes queue their reports in m_Reports, and SendReports delivers
 * them at the end of an update.
 */
#include "engine/animation/animator.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "engine/animation/animator_bindings.h"
#include "engine/animation/animator_system.h"
#include "engine/base/log.h"
#include "engine/content/templates.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/model.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(Animator)

Animator::Animator() = default;
Animator::~Animator() = default;

void Animator::Describe(Fields<Animator>& fields) {
    fields.Add("m_Controller", &Animator::m_Controller);
    fields.Add("m_Model", &Animator::m_Model);
    fields.Add("m_Speed", &Animator::m_Speed);
    fields.Add("m_UpdateMode", &Animator::m_UpdateMode);
}

// Parameters and state indexes are positions in the old controller's lists, so they are dropped
// with it. Before creation no state is entered here; OnCreate does that.
void Animator::SetController(DataRef<AnimatorController> controller) {
    m_Controller = std::move(controller);
    m_Bound.reset();
    m_Parameters.clear();
    m_Current = {};
    m_Next = {};
    m_Reports.clear();
    if (IsCreated()) Reset();
}

// The bindings point into the model, so they are dropped and the next Advance makes them again.
// After a null model, Bind searches for one.
void Animator::SetModel(std::shared_ptr<const ModelAsset> model) {
    m_ModelAsset = std::move(model);
    m_Bound.reset();
}

void Animator::OnCreate() {
    if (m_Current.state < 0) Reset();
}

void Animator::OnActivate() {
    if (m_ResetOnActivate) {
        m_ResetOnActivate = false;
        Reset();
    }
    AnimatorSystem::Of(World::Current()).Add(*this);
}

void Animator::OnDeactivate() {
    // The object going inactive (not just this component) restarts the machine.
    if (!GetObject().ActiveInHierarchy()) m_ResetOnActivate = true;
    if (AnimatorSystem* system = World::Current().Service<AnimatorSystem>()) system->Remove(*this);
}

// Parameters

const float* Animator::Parameter(std::string_view name) const {
    // Reading allocates nothing: until a setter has filled m_Parameters, the controller's default
    // is returned. An unknown name gives null, which the getters turn into false or 0.
    if (!m_Controller) return nullptr;
    int index = m_Controller->FindParameter(name);
    if (index < 0) return nullptr;
    if (m_Parameters.size() == m_Controller->m_Parameters.size()) return &m_Parameters[size_t(index)];
    return &m_Controller->m_Parameters[size_t(index)].m_Default;
}

// The lookup behind the setters. The first use copies the defaults into m_Parameters, so that an
// index there matches the same index in the controller.
float* Animator::Parameter(std::string_view name, bool setting) {
    if (!m_Controller) return nullptr;
    int index = m_Controller->FindParameter(name);
    if (index < 0) {
        if (setting) log::Warning("Animator on {}: no parameter \"{}\"", GetObject().Name(), name);
        return nullptr;
    }
    if (m_Parameters.size() != m_Controller->m_Parameters.size()) {
        m_Parameters.clear();
        for (const sAnimatorParameter& parameter : m_Controller->m_Parameters)
            m_Parameters.push_back(parameter.m_Default);
    }
    return &m_Parameters[size_t(index)];
}

void Animator::SetBool(std::string_view name, bool value) {
    if (float* slot = Parameter(name, true)) *slot = value ? 1.0f : 0.0f;
}
bool Animator::GetBool(std::string_view name) const {
    const float* slot = Parameter(name);
    return slot && *slot != 0;
}
void Animator::SetFloat(std::string_view name, float value) {
    if (float* slot = Parameter(name, true)) *slot = value;
}
float Animator::GetFloat(std::string_view name) const {
    const float* slot = Parameter(name);
    return slot ? *slot : 0.0f;
}
void Animator::SetTrigger(std::string_view name) { SetBool(name, true); }
void Animator::ResetTrigger(std::string_view name) { SetBool(name, false); }

// States

bool Animator::HasState(std::string_view state) const { return m_Controller && m_Controller->FindState(state) >= 0; }

void Animator::Enter(Playing& playing, int state, float normalizedTime) {
    playing = Playing{state, normalizedTime, normalizedTime, true};
    m_Reports.push_back({StateMoment::Enter, state, normalizedTime});
}

void Animator::Reset() {
    m_Reports.clear();
    m_Next = {};
    m_Current = {};
    if (m_Controller && !m_Controller->m_States.empty()) Enter(m_Current, m_Controller->DefaultState(), 0);
}

// Each playing state gets its Exit before the new Enter, the faded-to one first. Playing the
// current state again restarts it. An unknown name changes nothing.
void Animator::Play(std::string_view state, float normalizedTime) {
    int index = m_Controller ? m_Controller->FindState(state) : -1;
    if (index < 0) {
        log::Warning("Animator on {}: no state \"{}\"", GetObject().Name(), state);
        return;
    }
    if (m_Next.state >= 0) m_Reports.push_back({StateMoment::Exit, m_Next.state, m_Next.time});
    m_Next = {};
    if (m_Current.state >= 0) m_Reports.push_back({StateMoment::Exit, m_Current.state, m_Current.time});
    Enter(m_Current, index, normalizedTime);
}

void Animator::CrossFade(std::string_view state, float duration, float normalizedTime) {
    if (duration <= 0 || m_Current.state < 0) {
        Play(state, normalizedTime);
        return;
    }
    sAnimatorTransition transition;
    transition.m_To = std::string(state);
    transition.m_Duration = duration;
    transition.m_Offset = normalizedTime;
    if (!HasState(state)) {
        log::Warning("Animator on {}: no state \"{}\"", GetObject().Name(), state);
        return;
    }
    StartTransition(transition);
}

// Seconds of one loop at the present blend value. Before the bindings exist the answer is 1, which
// CurrentState can report ahead of the first Advance.
float Animator::StateLength(int state) const {
    return m_Bound ? m_Bound->StateLength(*m_Controller, state,
                                          GetFloat(m_Controller->m_States[size_t(state)].m_BlendParameter))
                   : 1.0f;
}

float Animator::StateSpeed(int state) const {
    const sAnimatorState& data = m_Controller->m_States[size_t(state)];
    float speed = data.m_Speed;
    if (!data.m_SpeedParameter.empty()) speed *= GetFloat(data.m_SpeedParameter);
    return speed;
}

AnimatorStateInfo Animator::Info(int state, float time) const {
    AnimatorStateInfo info;
    if (state < 0 || !m_Controller) return info;
    const sAnimatorState& data = m_Controller->m_States[size_t(state)];
    info.name = data.m_Name;
    info.index = state;
    info.normalizedTime = time;
    info.length = StateLength(state);
    info.loop = data.m_Loop;
    return info;
}

AnimatorStateInfo Animator::CurrentState() const { return Info(m_Current.state, m_Current.time); }

// Transitions

bool Animator::Holds(const sAnimatorTransition& transition, const Playing& from) const {
    if (transition.m_HasExitTime) {
        float exit = transition.m_ExitTime;
        bool looping = m_Controller->m_States[size_t(from.state)].m_Loop;
        if (exit < 1 && looping) {
            // Once in every loop, at the moment the time passes the mark.
            float last = std::floor(from.time - exit);
            // Compares the marks passed before and after the step. With an exit time of 0.8, going
            // from 1.75 to 1.85 raises the floor from 0 to 1 and passes; going on to 1.95 leaves
            // it at 1 and fails.
            bool passed =
                from.fresh ? last >= std::ceil(from.previous - exit) : last > std::floor(from.previous - exit);
            if (!passed) return false;
        } else if (from.time < exit) {
            // Without looping, or with a mark of 1 or more, the test stays true once the mark is
            // reached, so conditions that come true later still count.
            return false;
        }
    }
    for (const sAnimatorCondition& condition : transition.m_Conditions) {
        const float* value = Parameter(condition.m_Parameter);
        if (!value) return false;
        switch (condition.m_Mode) {
            case eConditionMode::IF:
                if (*value == 0) return false;
                break;
            case eConditionMode::IF_NOT:
                if (*value != 0) return false;
                break;
            case eConditionMode::GREATER:
                if (!(*value > condition.m_Threshold)) return false;
                break;
            case eConditionMode::LESS:
                if (!(*value < condition.m_Threshold)) return false;
                break;
            case eConditionMode::EQUALS:
                if (*value != condition.m_Threshold) return false;
                break;
            case eConditionMode::NOT_EQUAL:
                if (*value == condition.m_Threshold) return false;
                break;
        }
    }
    return true;
}

void Animator::StartTransition(const sAnimatorTransition& transition) {
    int to = m_Controller->FindState(transition.m_To);
    if (to < 0) return;
    // Triggers are consumed when their transition starts, not while conditions are tested, so a
    // transition that fails leaves them set for another.
    for (const sAnimatorCondition& condition : transition.m_Conditions) {
        int index = m_Controller->FindParameter(condition.m_Parameter);
        if (index >= 0 && m_Controller->m_Parameters[size_t(index)].m_Type == eAnimatorParameter::TRIGGER)
            ResetTrigger(condition.m_Parameter);
    }
    if (transition.m_Duration <= 0) {
        Play(m_Controller->m_States[size_t(to)].m_Name, transition.m_Offset);
        return;
    }
    if (m_Next.state >= 0) {
        // Interrupting a cross-fade: the state faded towards becomes the source.
        m_Reports.push_back({StateMoment::Exit, m_Current.state, m_Current.time});
        m_Current = m_Next;
    }
    Enter(m_Next, to, transition.m_Offset);
    m_FadeTime = 0;
    m_FadeDuration = transition.m_Duration;
}

bool Animator::CheckTransitions() {
    // Any-state transitions are tried first, in list order, and may interrupt a cross-fade. During
    // a fade, the self test and the exit time are judged against the state being faded to.
    for (const sAnimatorTransition& transition : m_Controller->m_AnyState) {
        int to = m_Controller->FindState(transition.m_To);
        if (to < 0) continue;
        bool self = to == (m_Next.state >= 0 ? m_Next.state : m_Current.state);
        if (self && !transition.m_CanTransitionToSelf) continue;
        if (Holds(transition, m_Next.state >= 0 ? m_Next : m_Current)) {
            StartTransition(transition);
            return true;
        }
    }
    // A state's own transitions wait until the fade into it has finished.
    if (m_Next.state >= 0) return false;
    for (const sAnimatorTransition& transition : m_Controller->m_States[size_t(m_Current.state)].m_Transitions) {
        if (Holds(transition, m_Current)) {
            StartTransition(transition);
            return true;
        }
    }
    return false;
}

// The update

void Animator::Step(Playing& playing, float seconds) {
    playing.previous = playing.time;
    // Time counts loops, so seconds are divided by the state's length: 0.1 s in a 2 s state at
    // speed 1 adds 0.05. The lower limit keeps a clip of zero length from dividing by zero.
    float length = std::max(StateLength(playing.state), 1e-4f);
    playing.time += seconds * StateSpeed(playing.state) / length;
}

void Animator::Bind() {
    // A model given to SetModel wins, then m_Model, then the mesh renderer's. The one found stays
    // in m_ModelAsset for later bindings. With no model at all, the controller's property clips
    // can still be bound.
    if (!m_ModelAsset && m_Model) m_ModelAsset = m_Model.Shared();
    if (!m_ModelAsset) {
        if (auto* renderer = GetObject().GetComponentInChildren<MeshRenderer>(true))
            m_ModelAsset = renderer->Model().Shared();
    }
    m_Bound = std::make_unique<AnimatorBindings>();
    m_Bound->Build(*m_Controller, m_ModelAsset.get(), GetObject());
}

void Animator::FireEvents(const Playing& playing) {
    // In a blend only the heaviest motion sends its events, so two mixed walk clips do not both
    // sound a footstep.
    float blend = GetFloat(m_Controller->m_States[size_t(playing.state)].m_BlendParameter);
    const AnimatorBindings::Motion* motion = m_Bound->MainMotion(playing.state, blend);
    if (!motion || motion->length <= 0) return;
    bool loop = m_Controller->m_States[size_t(playing.state)].m_Loop;
    motion->ForEachEvent([&](float time, const std::string& name) {
        float mark = time / motion->length;
        // first and last are the loops whose mark lies within this step. A mark of 0.25 and a step
        // from 0.9 to 1.3 make both 1, so the event fires once. A mark exactly at the step's start
        // belongs to the step before, except in a fresh state.
        int first =
            playing.fresh ? int(std::ceil(playing.previous - mark)) : int(std::floor(playing.previous - mark)) + 1;
        int last = int(std::floor(playing.time - mark));
        if (!loop) {
            // A state that does not loop has only loop 0, so time running on past 1 fires nothing
            // again.
            first = std::max(first, 0);
            last = std::min(last, 0);
        }
        // A long frame passes a few loops at most; more would only be noise.
        for (int k = first; k <= last && k < first + 4; ++k) {
            for (size_t i = 0; i < m_EventListeners.size(); ++i) {
                if (m_EventListeners[i].name != name || !m_EventListeners[i].owner) continue;
                // The callback is copied and the list is walked by index, because a callback may
                // add listeners and so move the vector's storage while it runs.
                EventCallback callback = m_EventListeners[i].callback;
                callback();
            }
        }
    });
}

void Animator::SendReports() {
    std::erase_if(m_StateListeners, [](const StateListener& listener) { return !listener.owner; });
    std::erase_if(m_EventListeners, [](const EventListener& listener) { return !listener.owner; });
    // After the swap, a state change made by a listener queues in m_Reports and goes out with the
    // next update, not in this loop.
    m_Sending.swap(m_Reports);
    for (const Report& report : m_Sending) {
        AnimatorStateInfo info = Info(report.state, report.time);
        for (size_t i = 0; i < m_StateListeners.size(); ++i) {
            if (!m_StateListeners[i].owner) continue;
            StateCallback callback = m_StateListeners[i].callback;
            callback(report.moment, info);
        }
    }
    m_Sending.clear();
}

void Animator::Advance(float seconds) {
    if (!m_Controller || m_Controller->m_States.empty()) return;
    if (!m_Bound) Bind();
    if (m_Current.state < 0) Reset();
    // m_Speed scales the fade clock too, so at speed 0.5 a fade of 0.2 s takes 0.4 s.
    seconds *= m_Speed;
    Step(m_Current, seconds);
    if (m_Next.state >= 0) {
        Step(m_Next, seconds);
        m_FadeTime += seconds;
    }
    // Events go out before the transition check, so a parameter set by an event callback can start
    // a transition in this same update.
    FireEvents(m_Current);
    if (m_Next.state >= 0) FireEvents(m_Next);
    m_Current.fresh = false;
    m_Next.fresh = false;
    // A finished fade hands over before CheckTransitions, so the new state's own transitions are
    // already tested in this update.
    if (m_Next.state >= 0 && m_FadeTime >= m_FadeDuration) {
        m_Reports.push_back({StateMoment::Exit, m_Current.state, m_Current.time});
        m_Current = m_Next;
        m_Next = {};
    }
    CheckTransitions();
    // A fade begun just now has m_FadeTime 0, so the new state weighs nothing until the next
    // update. At 0.05 s into 0.2 s the weights are 0.75 and 0.25.
    float fade = m_Next.state >= 0 ? std::clamp(m_FadeTime / std::max(m_FadeDuration, 1e-6f), 0.0f, 1.0f) : 0.0f;
    m_Bound->Begin();
    auto sampleState = [&](const Playing& playing, float weight) {
        const sAnimatorState& data = m_Controller->m_States[size_t(playing.state)];
        m_Bound->AddState(*m_Controller, playing.state, GetFloat(data.m_BlendParameter), playing.time, data.m_Loop,
                          weight);
    };
    sampleState(m_Current, 1 - fade);
    if (m_Next.state >= 0) sampleState(m_Next, fade);
    m_Bound->Apply();
    m_Reports.push_back({StateMoment::Update, m_Current.state, m_Current.time});
    if (m_Next.state >= 0) m_Reports.push_back({StateMoment::Update, m_Next.state, m_Next.time});
    SendReports();
}

void Animator::OnEvent(Component& owner, std::string name, EventCallback callback) {
    m_EventListeners.push_back({Ref<Component>(owner), std::move(name), std::move(callback)});
}

void Animator::OnState(Component& owner, StateCallback callback) {
    m_StateListeners.push_back({Ref<Component>(owner), std::move(callback)});
}

}  // namespace engine

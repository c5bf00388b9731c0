// Plays an animator controller on an object: keeps the parameters, runs the
// state machine (transitions, cross-fades, blend trees), samples the clips
// into the node transforms below the object (named as the model's nodes, so
// the skinned renderer reads the bones) and into float properties, fires clip
// events and reports state enter/update/exit to listeners. Runs once a frame
// at the animation phase, on scaled or unscaled time.
//
// Deactivating the object resets it to the default state on reactivation,
// even when both happen in one frame; disabling the component alone keeps its
// state. Parameters survive both, so a trigger set while inactive waits.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animator_controller.h"
#include "engine/render/model.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {

class AnimatorBindings;

ENGINE_ENUM(eAnimatorUpdateMode, NORMAL, UNSCALED_TIME)
enum class StateMoment : uint8_t { Enter, Update, Exit };

struct AnimatorStateInfo {
    std::string_view name;  // empty when no state plays
    int index = -1;
    float normalizedTime = 0;  // loops count up: 2.5 is halfway through the third
    float length = 0;          // seconds of one loop at speed 1
    bool loop = true;
};

class Animator : public Component {
    ENGINE_COMPONENT(Animator)
public:
    Animator();
    ~Animator() override;
    static void Describe(Fields<Animator>& fields);

    // The controller and where its clips come from: m_Model ("models/soldier"),
    // else the model of the first mesh renderer on this object or below it,
    // else one given by code.
    void SetController(DataRef<AnimatorController> controller);
    const DataRef<AnimatorController>& Controller() const { return m_Controller; }
    void SetModel(std::shared_ptr<const ModelAsset> model);

    // Parameters by name; an unknown name is ignored (and logged once).
    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;
    // Stays set until a transition consumes it.
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    bool GetTrigger(std::string_view name) const { return GetBool(name); }

    // Jumps to a state at a normalised time, cutting any cross-fade.
    void Play(std::string_view state, float normalizedTime = 0);
    // Blends into a state over seconds.
    void CrossFade(std::string_view state, float duration, float normalizedTime = 0);
    bool HasState(std::string_view state) const;
    AnimatorStateInfo CurrentState() const;
    bool IsInTransition() const { return m_Next.state >= 0; }

    float Speed() const { return m_Speed; }
    void SetSpeed(float speed) { m_Speed = speed; }
    eAnimatorUpdateMode UpdateMode() const { return m_UpdateMode; }
    void SetUpdateMode(eAnimatorUpdateMode mode) { m_UpdateMode = mode; }

    // Clip events by name, for components of this object. The callback dies
    // with its owner.
    using EventCallback = std::function<void()>;
    void OnEvent(Component& owner, std::string name, EventCallback callback);
    // Every state's enter, every update while it plays, and its exit.
    using StateCallback = std::function<void(StateMoment, const AnimatorStateInfo&)>;
    void OnState(Component& owner, StateCallback callback);

    // One update of `seconds` (already scaled as the update mode asks).
    void Advance(float seconds);

private:
    void OnCreate() override;
    void OnActivate() override;
    void OnDeactivate() override;

    struct Playing {
        int state = -1;
        float time = 0;      // normalised
        float previous = 0;  // normalised, at the last update
        bool fresh = true;   // events at its very start still fire
    };
    struct Report {
        StateMoment moment;
        int state;
        float time;
    };

    void Bind();
    void Reset();
    void Enter(Playing& playing, int state, float normalizedTime);
    void Step(Playing& playing, float seconds);
    bool CheckTransitions();
    bool Holds(const sAnimatorTransition& transition, const Playing& from) const;
    void StartTransition(const sAnimatorTransition& transition);
    void Sample();
    void FireEvents(const Playing& playing);
    void SendReports();
    float StateLength(int state) const;
    float StateSpeed(int state) const;
    AnimatorStateInfo Info(int state, float time) const;
    float* Parameter(std::string_view name, bool setting);
    const float* Parameter(std::string_view name) const;

    DataRef<AnimatorController> m_Controller;
    Asset<ModelAsset> m_Model;
    float m_Speed = 1;
    eAnimatorUpdateMode m_UpdateMode = eAnimatorUpdateMode::NORMAL;

    std::shared_ptr<const ModelAsset> m_ModelAsset;
    std::unique_ptr<AnimatorBindings> m_Bound;
    std::vector<float> m_Parameters;  // by the controller's order
    Playing m_Current;
    Playing m_Next;
    float m_FadeTime = 0;
    float m_FadeDuration = 0;
    bool m_ResetOnActivate = false;
    std::vector<Report> m_Reports;
    std::vector<Report> m_Sending;

    struct EventListener {
        Ref<Component> owner;
        std::string name;
        EventCallback callback;
    };
    struct StateListener {
        Ref<Component> owner;
        StateCallback callback;
    };
    std::vector<EventListener> m_EventListeners;
    std::vector<StateListener> m_StateListeners;

    friend class AnimatorSystem;
    int32_t m_SystemSlot = -1;
};

}  // namespace engine

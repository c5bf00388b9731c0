// An animator's state machine as content: its parameters, its states (a clip
// or a 1-D blend of clips on a float), the transitions between them and those
// that may leave any state, and clips of plain float properties for pages.
// One controller is shared by every animator that names it; the run-time
// state lives in each Animator.
#pragma once

#include <string>
#include <vector>

#include "engine/content/assets.h"
#include "engine/content/enum_info.h"

namespace engine {

ENGINE_ENUM(eAnimatorParameter, BOOL, TRIGGER, FLOAT, INT)
ENGINE_ENUM(eConditionMode, IF, IF_NOT, GREATER, LESS, EQUALS, NOT_EQUAL)

struct sAnimatorParameter {
    std::string m_Name;
    eAnimatorParameter m_Type = eAnimatorParameter::BOOL;
    float m_Default = 0;  // bools and triggers: non-zero is set
    static void Describe(Fields<sAnimatorParameter>& fields);
};

struct sAnimatorCondition {
    std::string m_Parameter;
    eConditionMode m_Mode = eConditionMode::IF;
    float m_Threshold = 0;
    static void Describe(Fields<sAnimatorCondition>& fields);
};

struct sAnimatorTransition {
    std::string m_To;
    std::vector<sAnimatorCondition> m_Conditions;  // all must hold
    bool m_HasExitTime = false;
    float m_ExitTime = 1;                // normalised time of the source state
    float m_Duration = 0.1f;             // cross-fade, seconds
    float m_Offset = 0;                  // normalised time the target starts at
    bool m_CanTransitionToSelf = false;  // any-state transitions only
    static void Describe(Fields<sAnimatorTransition>& fields);
};

struct sBlendChild {
    std::string m_Clip;
    float m_Threshold = 0;
    float m_Speed = 1;
    static void Describe(Fields<sBlendChild>& fields);
};

struct sAnimatorState {
    std::string m_Name;
    std::string m_Clip;  // a clip of the model, or one of the controller's own
    float m_Speed = 1;
    std::string m_SpeedParameter;  // a float multiplying m_Speed, when named
    bool m_Loop = true;
    std::string m_BlendParameter;      // with m_Blend: a 1-D blend tree
    std::vector<sBlendChild> m_Blend;  // by rising threshold
    std::vector<sAnimatorTransition> m_Transitions;
    static void Describe(Fields<sAnimatorState>& fields);
};

// A float of a component or transform, keyed over time: m_Keys are (time in
// seconds, value), joined by straight lines.
struct sPropertyCurve {
    std::string m_Path;  // below the animator's object, "" for itself
    std::string m_Property;
    std::vector<Vec2> m_Keys;
    static void Describe(Fields<sPropertyCurve>& fields);
    float Evaluate(float time) const;
};

struct sClipEvent {
    float m_Time = 0;  // seconds
    std::string m_Name;
    static void Describe(Fields<sClipEvent>& fields);
};

struct sPropertyClip {
    std::string m_Name;
    float m_Length = 0;  // seconds; 0: the last key
    std::vector<sPropertyCurve> m_Curves;
    std::vector<sClipEvent> m_Events;
    static void Describe(Fields<sPropertyClip>& fields);
};

class AnimatorController : public DataAsset {
    ENGINE_DATA_ASSET(AnimatorController)
public:
    std::vector<sAnimatorParameter> m_Parameters;
    std::string m_DefaultState;  // "": the first state
    std::vector<sAnimatorState> m_States;
    std::vector<sAnimatorTransition> m_AnyState;
    std::vector<sPropertyClip> m_Clips;
    static void Describe(Fields<AnimatorController>& fields);

    int FindState(std::string_view name) const;  // -1 when absent
    int FindParameter(std::string_view name) const;
    int DefaultState() const;
    const sPropertyClip* FindClip(std::string_view name) const;
};

}  // namespace engine

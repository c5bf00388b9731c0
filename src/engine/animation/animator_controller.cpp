/*
 * Lists the fields through which an animator's states, transitions, conditions and clips are
 * described as content, and answers lookups on them. Parts refer to each other by name, and the
 * finders turn a name into an index or pointer by a linear scan in which the first match wins.
 * Curves are sampled here too, with no position remembered between calls, so animators sharing a
 * controller do not disturb each other.
 */
#include "engine/animation/animator_controller.h"

#include "engine/content/templates.h"

namespace engine {

void sAnimatorParameter::Describe(Fields<sAnimatorParameter>& fields) {
    fields.Add("m_Name", &sAnimatorParameter::m_Name).Required();
    fields.Add("m_Type", &sAnimatorParameter::m_Type);
    fields.Add("m_Default", &sAnimatorParameter::m_Default);
}

void sAnimatorCondition::Describe(Fields<sAnimatorCondition>& fields) {
    fields.Add("m_Parameter", &sAnimatorCondition::m_Parameter).Required();
    fields.Add("m_Mode", &sAnimatorCondition::m_Mode);
    fields.Add("m_Threshold", &sAnimatorCondition::m_Threshold);
}

void sAnimatorTransition::Describe(Fields<sAnimatorTransition>& fields) {
    fields.Add("m_To", &sAnimatorTransition::m_To).Required();
    fields.Add("m_Conditions", &sAnimatorTransition::m_Conditions);
    fields.Add("m_HasExitTime", &sAnimatorTransition::m_HasExitTime);
    fields.Add("m_ExitTime", &sAnimatorTransition::m_ExitTime);
    fields.Add("m_Duration", &sAnimatorTransition::m_Duration);
    fields.Add("m_Offset", &sAnimatorTransition::m_Offset);
    fields.Add("m_CanTransitionToSelf", &sAnimatorTransition::m_CanTransitionToSelf);
}

void sBlendChild::Describe(Fields<sBlendChild>& fields) {
    fields.Add("m_Clip", &sBlendChild::m_Clip).Required();
    fields.Add("m_Threshold", &sBlendChild::m_Threshold);
    fields.Add("m_Speed", &sBlendChild::m_Speed);
}

void sAnimatorState::Describe(Fields<sAnimatorState>& fields) {
    fields.Add("m_Name", &sAnimatorState::m_Name).Required();
    // Optional, unlike m_Name: a state may take its clips from m_Blend instead.
    fields.Add("m_Clip", &sAnimatorState::m_Clip);
    fields.Add("m_Speed", &sAnimatorState::m_Speed);
    fields.Add("m_SpeedParameter", &sAnimatorState::m_SpeedParameter);
    fields.Add("m_Loop", &sAnimatorState::m_Loop);
    fields.Add("m_BlendParameter", &sAnimatorState::m_BlendParameter);
    fields.Add("m_Blend", &sAnimatorState::m_Blend);
    fields.Add("m_Transitions", &sAnimatorState::m_Transitions);
}

void sPropertyCurve::Describe(Fields<sPropertyCurve>& fields) {
    fields.Add("m_Path", &sPropertyCurve::m_Path);
    fields.Add("m_Property", &sPropertyCurve::m_Property).Required();
    fields.Add("m_Keys", &sPropertyCurve::m_Keys);
}

// Takes the first key at or after the time, so the keys must stand in rising order of time.
// Outside their span the first or last value holds, and a curve without keys gives 0. Two keys at
// one time make a jump: if the last two are (1, 0) and (1, 5), time 1 gives 0 and anything later
// gives 5.
float sPropertyCurve::Evaluate(float time) const {
    if (m_Keys.empty()) return 0;
    if (time <= m_Keys.front().x) return m_Keys.front().y;
    for (size_t i = 1; i < m_Keys.size(); ++i) {
        const Vec2& a = m_Keys[i - 1];
        const Vec2& b = m_Keys[i];
        // The keys before b were already passed, so in ordered keys the time lies after a.x; the
        // test keeps the division off an empty span. From (0, 10) to (2, 20), time 0.5 gives 10 +
        // 10 * 0.5 / 2 = 12.5.
        if (time <= b.x) return b.x > a.x ? a.y + (b.y - a.y) * (time - a.x) / (b.x - a.x) : b.y;
    }
    return m_Keys.back().y;
}

void sClipEvent::Describe(Fields<sClipEvent>& fields) {
    fields.Add("m_Time", &sClipEvent::m_Time);
    fields.Add("m_Name", &sClipEvent::m_Name).Required();
}

void sPropertyClip::Describe(Fields<sPropertyClip>& fields) {
    fields.Add("m_Name", &sPropertyClip::m_Name).Required();
    fields.Add("m_Length", &sPropertyClip::m_Length);
    fields.Add("m_Curves", &sPropertyClip::m_Curves);
    fields.Add("m_Events", &sPropertyClip::m_Events);
}

void AnimatorController::Describe(Fields<AnimatorController>& fields) {
    fields.Add("m_Parameters", &AnimatorController::m_Parameters);
    fields.Add("m_DefaultState", &AnimatorController::m_DefaultState);
    fields.Add("m_States", &AnimatorController::m_States);
    fields.Add("m_AnyState", &AnimatorController::m_AnyState);
    fields.Add("m_Clips", &AnimatorController::m_Clips);
}

int AnimatorController::FindState(std::string_view name) const {
    for (size_t i = 0; i < m_States.size(); ++i)
        if (m_States[i].m_Name == name) return int(i);
    return -1;
}

int AnimatorController::FindParameter(std::string_view name) const {
    for (size_t i = 0; i < m_Parameters.size(); ++i)
        if (m_Parameters[i].m_Name == name) return int(i);
    return -1;
}

// Gives -1 only when there are no states. A default name that matches none falls back to index 0,
// just as an empty name does.
int AnimatorController::DefaultState() const {
    if (m_States.empty()) return -1;
    int found = m_DefaultState.empty() ? 0 : FindState(m_DefaultState);
    return found < 0 ? 0 : found;
}

// The pointer leads into m_Clips, so it holds only while that vector is left unchanged.
const sPropertyClip* AnimatorController::FindClip(std::string_view name) const {
    for (const sPropertyClip& clip : m_Clips)
        if (clip.m_Name == name) return &clip;
    return nullptr;
}

ENGINE_REGISTER_DATA_ASSET(AnimatorController)

}  // namespace engine

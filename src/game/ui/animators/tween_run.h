// The run that the tweens of this folder share: after m_Delay seconds the
// timer counts up and m_Animation is read at m_Timer / m_Duration. Each
// tween keeps the run's fields as its own (they are its settings by name)
// and steps them through these.
#pragma once

#include "engine/content/fields.h"

namespace tween_run {

// The settings of a run, in the order the tweens list them.
template <typename T>
void Describe(engine::Fields<T>& fields) {
    fields.Add("m_Animation", &T::m_Animation);
    fields.Add("m_Duration", &T::m_Duration);
    fields.Add("m_Delay", &T::m_Delay);
    fields.Add("m_Loop", &T::m_Loop);
    fields.Add("m_UseOnEnable", &T::m_UseOnEnable);
}

// One step: the delay runs out first, then the timer counts; true when the
// tween should apply its value.
template <typename T>
bool Advance(T& tween, float timePassed) {
    if (tween.m_DelayTimer > 0) {
        tween.m_DelayTimer -= timePassed;
        return false;
    }
    tween.m_Timer += timePassed;
    return true;
}

// Wraps a looping run past its duration or holds a plain one at its end;
// true at the end of a plain run.
template <typename T>
bool PassEnd(T& tween) {
    if (tween.m_Timer <= tween.m_Duration) return false;
    if (tween.m_Loop) {
        tween.m_Timer -= tween.m_Duration;
        return false;
    }
    tween.m_Timer = tween.m_Duration;
    return true;
}

// The curve at the run's point; a run of no duration reads its end.
template <typename T>
float Value(const T& tween) {
    return tween.m_Animation.Evaluate(tween.m_Duration > 0 ? tween.m_Timer / tween.m_Duration : 1);
}

}  // namespace tween_run

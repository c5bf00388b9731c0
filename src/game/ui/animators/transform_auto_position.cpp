/*
 * Moves an object between two positions along a curve, in local space or as an anchored interface
 * rectangle. Enabling a component resets its timer, loads the delay, registers it with the time
 * manager and sets the first pose. From then on ProcessUpdate passes the elapsed time to
 * tween_run::Advance, which says whether Apply has to run. Apply first wraps or ends the run and
 * then writes the pose, so the last pose is written even when the component has just switched
 * itself off.
 */
#include "game/ui/animators/transform_auto_position.h"

#include "engine/canvas/rect_transform.h"
#include "engine/content/templates.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "game/common/curve_field.h"
#include "game/core/core.h"
#include "game/core/random/vector_extensions.h"
#include "game/core/time_manager.h"
#include "game/ui/animators/tween_run.h"

ENGINE_REGISTER_COMPONENT(cTransformAutoPosition)
ENGINE_REGISTER_COMPONENT(cTransformAutoPositionUI)

void cTransformAutoPosition::Describe(engine::Fields<cTransformAutoPosition>& fields) {
    fields.Add("m_MinPosition", &cTransformAutoPosition::m_MinPosition);
    fields.Add("m_MaxPosition", &cTransformAutoPosition::m_MaxPosition);
    tween_run::Describe(fields);
}

void cTransformAutoPosition::OnActivate() {
    m_Timer = 0;
    m_DelayTimer = m_Delay;
    if (cTimeManager* hub = Core::TimeManager.Get()) hub->RegisterForUpdate(this);
    // Sets the start pose at once, so the object does not stay at its old position until the first
    // update.
    Apply();
}

void cTransformAutoPosition::OnDeactivate() {
    if (cTimeManager* hub = Core::TimeManager.Get()) hub->RemoveFromUpdate(this);
}

void cTransformAutoPosition::ProcessUpdate(float timePassed) {
    if (tween_run::Advance(*this, timePassed)) Apply();
}

void cTransformAutoPosition::Apply() {
    // The run ends at one second whatever the duration; the curve is still
    // read at m_Timer / m_Duration.
    if (m_Timer > 1) {
        if (m_Loop) {
            // Keeps the part of the frame that went past the end: 1.03 becomes 0.03, so a loop
            // does not lose time at each turn.
            m_Timer -= 1;
        } else {
            // With m_UseOnEnable set the component stays enabled and registered, and holds this
            // pose.
            m_Timer = 1;
            if (!m_UseOnEnable) SetEnabled(false);
        }
    }
    // A plain blend that is not clamped here: from 10 to 30, a value of 0.25 gives 15 and a value
    // of 1.1 overshoots to 32.
    GetTransform().SetLocalPosition(m_MinPosition + (m_MaxPosition - m_MinPosition) * tween_run::Value(*this));
}

void cTransformAutoPositionUI::cSyncedScale::Describe(engine::Fields<cSyncedScale>& fields) {
    fields.Add("m_Used", &cSyncedScale::m_Used);
    fields.Add("m_Curve", &cSyncedScale::m_Curve);
    fields.Add("m_MinScale", &cSyncedScale::m_MinScale);
    fields.Add("m_MaxScale", &cSyncedScale::m_MaxScale);
    fields.Add("m_Transform", &cSyncedScale::m_Transform);
}

// This tween has two delay ranges in place of the single m_Delay, and its fields are listed here
// one by one.
void cTransformAutoPositionUI::Describe(engine::Fields<cTransformAutoPositionUI>& fields) {
    fields.Add("m_MinPosition", &cTransformAutoPositionUI::m_MinPosition);
    fields.Add("m_MaxPosition", &cTransformAutoPositionUI::m_MaxPosition);
    fields.Add("m_Animation", &cTransformAutoPositionUI::m_Animation);
    fields.Add("m_Duration", &cTransformAutoPositionUI::m_Duration);
    fields.Add("m_InitialDelay", &cTransformAutoPositionUI::m_InitialDelay);
    fields.Add("m_LoopedDelay", &cTransformAutoPositionUI::m_LoopedDelay);
    fields.Add("m_Loop", &cTransformAutoPositionUI::m_Loop);
    fields.Add("m_UseOnEnable", &cTransformAutoPositionUI::m_UseOnEnable);
    fields.Add("m_SyncedScale", &cTransformAutoPositionUI::m_SyncedScale);
}

void cTransformAutoPositionUI::OnActivate() {
    // Looked up only when the reference is empty, so a rectangle assigned in the content takes
    // precedence.
    if (!m_Transform) m_Transform = GetComponent<engine::RectTransform>();
    m_Timer = 0;
    // Drawn again at each activation, so elements that share a range need not start together.
    m_DelayTimer = Vector2Extension::RandomValue(m_InitialDelay);
    if (cTimeManager* hub = Core::TimeManager.Get()) hub->RegisterForUpdate(this);
    Apply();
}

void cTransformAutoPositionUI::OnDeactivate() {
    if (cTimeManager* hub = Core::TimeManager.Get()) hub->RemoveFromUpdate(this);
    m_Timer = 1;  // rest at the end pose
    Apply();
}

void cTransformAutoPositionUI::ProcessUpdate(float timePassed) {
    if (tween_run::Advance(*this, timePassed)) Apply();
}

void cTransformAutoPositionUI::Apply() {
    if (m_Timer > 1) {
        if (m_Loop) {
            // Unlike the local position tween, the excess is dropped: each loop starts at 0 and
            // first waits for a newly drawn delay.
            m_Timer = 0;
            m_DelayTimer = Vector2Extension::RandomValue(m_LoopedDelay);
        } else {
            // Set before the component disables itself, because OnDeactivate calls Apply too; with
            // the timer at 1 that call does not enter this branch again.
            m_Timer = 1;
            if (!m_UseOnEnable && Enabled()) SetEnabled(false);
        }
    }
    // A duration of 0 or less would make the division meaningless, so the curves are read at their
    // end instead.
    const float t = m_Duration > 0 ? m_Timer / m_Duration : 1;
    if (engine::RectTransform* rect = m_Transform.Get())
        rect->SetAnchoredPosition(m_MinPosition + (m_MaxPosition - m_MinPosition) * m_Animation.Evaluate(t));
    if (m_SyncedScale.m_Used) {
        // Without an assigned object the scale goes to this component's own object. The scale
        // reads its own curve at the same t as the position, which keeps the two in step.
        engine::Object* target = m_SyncedScale.m_Transform ? m_SyncedScale.m_Transform.Get() : &GetObject();
        const float s = m_SyncedScale.m_Curve.Evaluate(t);
        if (target)
            target->GetTransform().SetLocalScale(m_SyncedScale.m_MinScale +
                                                 (m_SyncedScale.m_MaxScale - m_SyncedScale.m_MinScale) * s);
    }
}

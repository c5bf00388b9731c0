/*
 * Moves, turns and scales an object along authored curves over a set time. The data asset computes
 * a pose from a progress value, a cTransformAnimation holds the running state, and the manager
 * owns these animations and lists the active ones. StartAnimation finishes what is running,
 * captures the source values and enters the list; then the hub's ProcessUpdate drives Step, Apply
 * and Process until the timer reaches the length and FinishAnimation takes the animation out. The
 * manager's OnCreate has to run first, because it links each animation to its manager and
 * transform.
 */
#include "game/core/effects/transform_animation.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/content/templates.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "game/common/curve_field.h"
#include "game/core/core.h"
#include "game/core/time_manager.h"

ENGINE_REGISTER_DATA_ASSET(cScriptableTransformAnimation)
ENGINE_REGISTER_COMPONENT(cTransformAnimationManager)

void cScriptableTransformAnimation::Describe(engine::Fields<cScriptableTransformAnimation>& fields) {
    using T = cScriptableTransformAnimation;
    fields.Add("m_Length", &T::m_Length);
    fields.Add("m_CurvePosition", &T::m_CurvePosition);
    fields.Add("m_PositionOffset", &T::m_PositionOffset);
    fields.Add("m_CurvePositionOffset", &T::m_CurvePositionOffset);
    fields.Add("m_CurveScale", &T::m_CurveScale);
    fields.Add("m_ScaleOffset", &T::m_ScaleOffset);
    fields.Add("m_CurveScaleOffset", &T::m_CurveScaleOffset);
    fields.Add("m_CurveRotation", &T::m_CurveRotation);
    fields.Add("m_RotationOffset", &T::m_RotationOffset);
    fields.Add("m_CurveRotationOffset", &T::m_CurveRotationOffset);
}

// Every pose is computed from the source values, not from the current transform, so steps do not
// accumulate error and any progress can be applied directly. An empty source leaves that channel
// untouched.
void cScriptableTransformAnimation::Process(engine::Transform& transform, const std::optional<engine::Vec3>& sourcePos,
                                            const std::optional<engine::Vec3>& targetPos, bool animateOffset,
                                            const engine::Vec3& additionalOffset,
                                            const std::optional<engine::Vec3>& sourceRoto,
                                            const std::optional<engine::Vec3>& targetRoto, bool animateRotoOffset,
                                            const std::optional<engine::Vec3>& sourceScale, bool animateScaleOffset,
                                            float progress) const {
    const float p = progress;
    if (sourcePos) {
        engine::Vec3 position = *sourcePos;
        // With a source of 2, a target of 10 and a curve value of 0.25 the position is 4. The
        // offset is added on top with its own curve, so it can rise and return to zero while the
        // main move goes on.
        if (targetPos) position += (*targetPos - *sourcePos) * m_CurvePosition.Evaluate(p);
        if (animateOffset) position += (m_PositionOffset + additionalOffset) * m_CurvePositionOffset.Evaluate(p);
        // With neither a target nor an offset nothing is written, which leaves the position free
        // for other code to move.
        if (targetPos || animateOffset) transform.SetPosition(position);
    }
    if (sourceScale) {
        // Scale has no target: the curve multiplies the source. A source of 2 at a curve value of
        // 1.5 gives 3, and an offset of 1 at 0.5 makes it 3.5.
        engine::Vec3 scale = *sourceScale * m_CurveScale.Evaluate(p);
        if (animateScaleOffset) scale += m_ScaleOffset * m_CurveScaleOffset.Evaluate(p);
        transform.SetLocalScale(scale);
    }
    if (sourceRoto) {
        // Component by component, no wrapping: 350 to 10 runs down through 180.
        engine::Vec3 angles = *sourceRoto;
        if (targetRoto) angles += (*targetRoto - *sourceRoto) * m_CurveRotation.Evaluate(p);
        if (animateRotoOffset) angles += m_RotationOffset * m_CurveRotationOffset.Evaluate(p);
        if (targetRoto || animateRotoOffset) transform.SetEulerAngles(angles);
    }
}

void cTransformAnimation::Describe(engine::Fields<cTransformAnimation>& fields) {
    using T = cTransformAnimation;
    fields.Add("m_Type", &T::m_Type);
    fields.Add("m_AnimationData", &T::m_AnimationData).Required();
    fields.Add("m_DeactivateOnFinish", &T::m_DeactivateOnFinish);
    fields.Add("m_RemoveParentOnFinish", &T::m_RemoveParentOnFinish);
    fields.Add("m_AnimatePosition", &T::m_AnimatePosition);
    fields.Add("m_AnimatePositionOffset", &T::m_AnimatePositionOffset);
    fields.Add("m_AnimateRotation", &T::m_AnimateRotation);
    fields.Add("m_AnimateRotationOffset", &T::m_AnimateRotationOffset);
    fields.Add("m_AnimateScale", &T::m_AnimateScale);
    fields.Add("m_AnimateScaleOffset", &T::m_AnimateScaleOffset);
}

void cTransformAnimation::Initialise(cTransformAnimationManager& manager, engine::Transform& transform) {
    m_AnimationManager = &manager;
    m_Transform = &transform;
}

float cTransformAnimation::Length() const { return m_AnimationData ? m_AnimationData->m_Length : 0; }

// Without a length the animation counts as complete, which also avoids the division by zero.
float cTransformAnimation::GetProgress() const { return Length() > 0 ? m_Timer / Length() : 1; }

void cTransformAnimation::SetData(const engine::Vec3& additionalPositionOffset,
                                  engine::DataRef<cScriptableTransformAnimation> data) {
    m_AdditionalOffset = additionalPositionOffset;
    // The offset is replaced on every call, but an empty reference keeps the current data.
    if (data) m_AnimationData = std::move(data);
}

// Replaces the source values that StartAnimation captured, so a call made before it is overwritten
// for the animated channels.
void cTransformAnimation::SetInitialValues(std::optional<engine::Vec3> sourcePosition,
                                           std::optional<engine::Vec3> sourceRotation,
                                           std::optional<engine::Vec3> sourceScale) {
    // A source that an animated offset needs is kept.
    if (sourcePosition || !(m_AnimatePosition || m_AnimatePositionOffset)) m_SourcePosition = sourcePosition;
    if (sourceRotation || !(m_AnimateRotation || m_AnimateRotationOffset)) m_SourceRotation = sourceRotation;
    if (sourceScale || !(m_AnimateScale || m_AnimateScaleOffset)) m_SourceScale = sourceScale;
}

void cTransformAnimation::StartAnimation(engine::Transform* targetTransform, bool instantUpdate, float delay) {
    cTransformAnimationManager* manager = m_AnimationManager.Get();
    engine::Transform* transform = m_Transform.Get();
    if (!manager || !transform) return;
    // A zero length would divide by zero and never finish: refuse it.
    if (Length() <= 0) {
        engine::log::Error("Transform animation on {} has no data or a length of 0", transform->GetObject().Name());
        return;
    }
    // Must come before the sources are read: finishing a running animation can jump the transform
    // to its end pose, and the new one has to start from there.
    manager->OnAnimationStart();
    const bool position = m_AnimatePosition || m_AnimatePositionOffset;
    const bool rotation = m_AnimateRotation || m_AnimateRotationOffset;
    const bool scale = m_AnimateScale || m_AnimateScaleOffset;
    // Channels that are not animated get no source, which is how Process knows to skip them.
    m_SourcePosition = position ? std::optional(transform->Position()) : std::nullopt;
    m_SourceRotation = rotation ? std::optional(transform->EulerAngles()) : std::nullopt;
    m_SourceScale = scale ? std::optional(transform->LocalScale()) : std::nullopt;
    m_Timer = 0;
    m_Active = true;
    manager->SetAnimationActive(*this, true);
    m_TargetTransform = targetTransform;
    m_DelayTimer = delay;
    // Shows the first pose now; otherwise the transform stays as it is until the delay has passed
    // and a step runs.
    if (instantUpdate) Apply(0);
}

void cTransformAnimation::Apply(float progress) {
    engine::Transform* transform = m_Transform.Get();
    if (!transform || !m_AnimationData) return;
    // A target destroyed mid-way counts as none: the offsets still apply.
    engine::Transform* target = m_TargetTransform.Get();
    std::optional<engine::Vec3> targetPosition, targetRotation;
    // The target is read again at each step, so a moving target is followed while the source stays
    // fixed.
    if (target && m_AnimatePosition) targetPosition = target->Position();
    if (target && m_AnimateRotation) targetRotation = target->EulerAngles();
    m_AnimationData->Process(*transform, m_SourcePosition, targetPosition, m_AnimatePositionOffset, m_AdditionalOffset,
                             m_SourceRotation, targetRotation, m_AnimateRotationOffset, m_SourceScale,
                             m_AnimateScaleOffset, progress);
}

void cTransformAnimation::Step(float deltaTime) {
    if (!m_Active) return;
    // The frame that uses up the delay does not advance the animation, and its surplus is dropped:
    // a delay of 0.1 with steps of 0.06 takes two frames, and the third one moves.
    if (m_DelayTimer > 0) {
        m_DelayTimer -= deltaTime;
        return;
    }
    m_Timer = std::min(m_Timer + deltaTime, Length());
    Apply(GetProgress());
    // The exact comparison works because std::min returned the length itself once the timer
    // reached it.
    if (m_Timer == Length()) FinishAnimation();
}

// Reached from Step at the natural end, or from OnAnimationStart when another animation cuts this
// one short.
void cTransformAnimation::FinishAnimation() {
    if (engine::Transform* transform = m_Transform.Get()) {
        if (m_RemoveParentOnFinish) transform->SetParent(nullptr, true);
        if (m_DeactivateOnFinish) transform->GetObject().SetActive(false);
    }
    if (m_OnFinishedCallback) {
        // The callback is taken out of the member before the call, so it fires once even if it
        // leads back into FinishAnimation. The explicit null is needed because a moved-from
        // function has an unspecified state.
        auto callback = std::move(m_OnFinishedCallback);
        m_OnFinishedCallback = nullptr;
        callback();
    }
    // Only an animation that was cut short gets here with time left; it jumps to its end pose. At
    // the natural end Step has already applied it.
    if (m_Timer < Length()) Apply(1);
    m_Active = false;
    if (cTransformAnimationManager* manager = m_AnimationManager.Get()) manager->SetAnimationActive(*this, false);
}

void cTransformAnimationManager::Describe(engine::Fields<cTransformAnimationManager>& fields) {
    fields.Add("m_Animations", &cTransformAnimationManager::m_Animations);
}

void cTransformAnimationManager::OnCreate() {
    for (cTransformAnimation& animation : m_Animations) animation.Initialise(*this, GetTransform());
}

// Returns the first animation of the type, or null; later ones of the same type are not reached.
cTransformAnimation* cTransformAnimationManager::GetAnimation(cTransformAnimation::eType type) {
    for (cTransformAnimation& animation : m_Animations)
        if (animation.GetAnimationType() == type) return &animation;
    return nullptr;
}

// Keeps one animation at a time on the transform. It walks m_Animations and not the active list,
// since FinishAnimation erases from the active list.
void cTransformAnimationManager::OnAnimationStart() {
    for (cTransformAnimation& animation : m_Animations)
        if (animation.IsActive()) animation.FinishAnimation();
}

void cTransformAnimationManager::SetAnimationActive(cTransformAnimation& animation, bool active) {
    if (active) {
        // Only the first entry registers with the hub; later ones share that registration.
        if (m_ActiveAnimations.empty())
            if (cTimeManager* hub = Core::TimeManager.Get()) hub->RegisterForUpdate(this);
        // The list holds addresses of elements of m_Animations, so those must not move while an
        // animation is active.
        m_ActiveAnimations.push_back(&animation);
        return;
    }
    const auto found = std::find(m_ActiveAnimations.begin(), m_ActiveAnimations.end(), &animation);
    if (found != m_ActiveAnimations.end()) m_ActiveAnimations.erase(found);
}

// The loop uses an index and reads the size on each pass because Step may erase the current entry,
// which would invalidate an iterator.
void cTransformAnimationManager::ProcessUpdate(float timePassed) {
    // A record that finishes leaves the list at once; the one behind it waits
    // for the next frame.
    for (size_t i = 0; i < m_ActiveAnimations.size(); ++i) m_ActiveAnimations[i]->Step(timePassed);
    // The hub is left here, after the loop, and not in SetAnimationActive, so an animation started
    // by a finish callback is already counted.
    if (m_ActiveAnimations.empty())
        if (cTimeManager* hub = Core::TimeManager.Get()) hub->RemoveFromUpdate(this);
}

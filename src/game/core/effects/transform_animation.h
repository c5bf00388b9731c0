// Curve-driven animations of a transform: a data asset says how position,
// scale and rotation move over normalised time; a record applies one asset to
// its manager's transform, from the values it had at the start toward an
// optional target; the manager runs one record at a time through the update
// hub's per-frame step.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/base/curve.h"
#include "engine/base/math.h"
#include "engine/content/assets.h"
#include "engine/content/fields.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "game/core/time_receivers.h"

// Named ahead because the record below refers back to its manager, while the manager holds records
// by value and so needs their full type first.
class cTransformAnimationManager;

class cScriptableTransformAnimation : public engine::DataAsset {
    ENGINE_DATA_ASSET(cScriptableTransformAnimation)
public:
    static void Describe(engine::Fields<cScriptableTransformAnimation>& fields);

    // Applies the animation at `progress` (0..1) to the transform.
    void Process(engine::Transform& transform, const std::optional<engine::Vec3>& sourcePos,
                 const std::optional<engine::Vec3>& targetPos, bool animateOffset, const engine::Vec3& additionalOffset,
                 const std::optional<engine::Vec3>& sourceRoto, const std::optional<engine::Vec3>& targetRoto,
                 bool animateRotoOffset, const std::optional<engine::Vec3>& sourceScale, bool animateScaleOffset,
                 float progress) const;

    float m_Length = 1;  // seconds
    engine::Curve m_CurvePosition;
    engine::Vec3 m_PositionOffset{0, 0, 0};
    engine::Curve m_CurvePositionOffset;
    // Process receives a source scale but no target scale, so unlike position and rotation, scale
    // has only its start value and this asset's curves and offset to work from.
    engine::Curve m_CurveScale;
    engine::Vec3 m_ScaleOffset{0, 0, 0};
    engine::Curve m_CurveScaleOffset;
    engine::Curve m_CurveRotation;
    engine::Vec3 m_RotationOffset{0, 0, 0};  // degrees
    engine::Curve m_CurveRotationOffset;
};

class cTransformAnimation {
public:
    ENGINE_NESTED_ENUM(eType, DEFAULT = 0)
    static void Describe(engine::Fields<cTransformAnimation>& fields);

    void Initialise(cTransformAnimationManager& manager, engine::Transform& transform);
    void StartAnimation(engine::Transform* targetTransform, bool instantUpdate, float delay);
    void FinishAnimation();
    void Step(float deltaTime);

    bool IsActive() const { return m_Active; }
    float GetProgress() const;
    eType GetAnimationType() const { return m_Type; }
    // Holds one callback at a time: a second call replaces the first, and an empty function
    // removes it.
    void SetCallback(std::function<void()> callback) { m_OnFinishedCallback = std::move(callback); }
    // Replaces the earlier offset and does not add to it, so (1, 0, 0) set twice stays (1, 0, 0).
    void SetAdditionalOffset(const engine::Vec3& offset) { m_AdditionalOffset = offset; }
    void SetData(const engine::Vec3& additionalPositionOffset, engine::DataRef<cScriptableTransformAnimation> data);
    void SetInitialValues(std::optional<engine::Vec3> sourcePosition, std::optional<engine::Vec3> sourceRotation,
                          std::optional<engine::Vec3> sourceScale);

    eType m_Type = eType::DEFAULT;
    engine::DataRef<cScriptableTransformAnimation> m_AnimationData;
    bool m_DeactivateOnFinish = false;
    bool m_RemoveParentOnFinish = false;
    // Position is the only channel on by default. Each offset has a flag apart from its base
    // channel, so either can be switched on without the other.
    bool m_AnimatePosition = true;
    bool m_AnimatePositionOffset = false;
    bool m_AnimateRotation = false;
    bool m_AnimateRotationOffset = false;
    bool m_AnimateScale = false;
    bool m_AnimateScaleOffset = false;

private:
    void Apply(float progress);
    float Length() const;

    engine::Ref<cTransformAnimationManager> m_AnimationManager;
    std::function<void()> m_OnFinishedCallback;
    float m_Timer = 0;       // seconds
    float m_DelayTimer = 0;  // seconds
    bool m_Active = false;
    // The target can be destroyed while the animation runs, and Get then returns null, so each use
    // has to check it first.
    engine::Ref<engine::Transform> m_TargetTransform;
    engine::Vec3 m_AdditionalOffset{0, 0, 0};
    engine::Ref<engine::Transform> m_Transform;
    // Optional, because a zero vector is a valid position or rotation and could not also mean that
    // no start value was given.
    std::optional<engine::Vec3> m_SourceRotation, m_SourcePosition, m_SourceScale;
};

class cTransformAnimationManager : public engine::Component, public IUpdateTime {
    ENGINE_COMPONENT(cTransformAnimationManager)
public:
    static void Describe(engine::Fields<cTransformAnimationManager>& fields);

    cTransformAnimation* GetAnimation(cTransformAnimation::eType type);
    void OnAnimationStart();
    void SetAnimationActive(cTransformAnimation& animation, bool active);
    void ProcessUpdate(float timePassed) override;

    std::vector<cTransformAnimation> m_Animations;

private:
    void OnCreate() override;

    // These point into the storage of m_Animations. Adding, erasing or reordering records there
    // can leave them dangling or naming another record, so the vector must keep its size and order
    // while this list has entries. A copied manager would likewise point at the records of the one
    // it was copied from.
    std::vector<cTransformAnimation*> m_ActiveAnimations;  // records of m_Animations, in order of start
};

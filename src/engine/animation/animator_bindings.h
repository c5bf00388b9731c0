// An animator's clips as bound to the objects below it: each model channel
// points at the transform named as its node, each property curve at its
// object, and the pose is gathered as a weighted sum over every clip that
// plays (cross-fades and blend trees) before it is written once. Built once
// per controller and model; sampling allocates nothing.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/animator_controller.h"
#include "engine/render/model.h"
#include "engine/scene/ref.h"

namespace engine {

class Object;

class AnimatorBindings {
public:
    struct Motion {
        const AnimationClip* clip = nullptr;
        const sPropertyClip* properties = nullptr;
        float length = 0;                 // seconds
        std::vector<int> channelTargets;  // per model channel, into the node targets; -1: unbound
        std::vector<int> curveTargets;    // per property curve, into the property targets

        template <typename Visit>
        void ForEachEvent(Visit&& visit) const {
            if (clip)
                for (const AnimationEvent& event : clip->events) visit(event.time, event.name);
            if (properties)
                for (const sClipEvent& event : properties->m_Events) visit(event.m_Time, event.m_Name);
        }
    };

    void Build(const AnimatorController& controller, const ModelAsset* model, Object& root);

    // One loop of a state at speed 1, in seconds; 1 for a state without clips.
    float StateLength(const AnimatorController& controller, int state, float blend) const;
    // The clip that weighs most in a state (its events are the ones heard).
    const Motion* MainMotion(int state, float blend) const;

    void Begin();
    void AddState(const AnimatorController& controller, int state, float blend, float normalizedTime, bool loop,
                  float weight);
    void Apply();

private:
    struct StateMotions {
        std::vector<int> motions;  // into m_Motions, by rising threshold
        std::vector<float> thresholds;
        std::vector<float> speeds;
    };
    struct NodeTarget {
        Ref<Transform> transform;
        Vec3 restPosition{0};
        Quat restRotation{1, 0, 0, 0};
        Vec3 restScale{1};
        Vec3 position{0};
        Vec4 rotation{0};
        Vec3 scale{0};
        Vec3 weights{0};       // position, rotation, scale
        uint8_t animated = 0;  // bits: position, rotation, scale
    };
    struct PropertyTarget {
        Ref<Object> object;
        std::string property;
        float value = 0;
        float weight = 0;
    };

    int MotionFor(const std::string& clip, const AnimatorController& controller, const ModelAsset* model, Object& root);
    void Weigh(int state, float blend) const;
    void AddMotion(const Motion& motion, float seconds, float weight);

    std::vector<Motion> m_Motions;
    std::vector<StateMotions> m_States;
    std::vector<NodeTarget> m_Nodes;
    std::vector<int> m_NodeTargetOf;  // per model node
    std::vector<PropertyTarget> m_Properties;
    std::vector<std::pair<std::string, Transform*>> m_Names;  // while building only
    float m_TotalWeight = 0;
    mutable std::vector<float> m_Weights;  // scratch: one per motion of a state
};

// Writes a named float to a transform ("m_LocalPosition.x", "m_LocalScale",
// "m_LocalEulerAngles.z", ...) or to a component that takes animated floats.
bool SetAnimatedProperty(Object& object, std::string_view property, float value);

}  // namespace engine

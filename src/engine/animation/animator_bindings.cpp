/*
 * Matches a controller's clips to the objects and properties they move, then mixes the playing
 * states into one pose. Build does the name lookups once and leaves lists of indexes. After that
 * an update is Begin, an AddState for each playing state, then Apply, in that order, because the
 * targets hold running sums in between. States can share motions and motions can share targets, so
 * clips that move the same bone add into the same sum. Weigh leaves its result in m_Weights, which
 * its next call overwrites.
 */
#include "engine/animation/animator_bindings.h"

#include <algorithm>
#include <numeric>

#include "engine/animation/animated_properties.h"
#include "engine/base/log.h"
#include "engine/content/assets.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

// Bits of NodeTarget::animated, one for each kind of channel that some motion drives.
constexpr uint8_t kPosition = 1, kRotation = 2, kScale = 4;

// The value of a channel at a time: keys joined straight (rotations the short
// way, normalised), or held for step keys.
Vec4 SampleChannel(const AnimationChannel& channel, float time) {
    const std::vector<float>& times = channel.times;
    if (times.empty() || channel.values.size() < times.size()) return Vec4(0);
    if (time <= times.front()) return channel.values.front();
    if (time >= times.back()) return channel.values[times.size() - 1];
    // The first key later than the time; keys must ascend. The two tests above rule out the first
    // key and the end, and the two key times differ, so the division below has no zero divisor.
    // Keys at 0, 0.5 and 1 with time 0.75 give next 2, previous 1 and t 0.5.
    size_t next = size_t(std::upper_bound(times.begin(), times.end(), time) - times.begin());
    size_t previous = next - 1;
    const Vec4& a = channel.values[previous];
    const Vec4& b = channel.values[next];
    if (channel.interpolation == Interpolation::Step) return a;
    float t = (time - times[previous]) / (times[next] - times[previous]);
    if (channel.target != ChannelTarget::Rotation) return a + (b - a) * t;
    // A quaternion and its negative are the same rotation; flipping one when the dot product is
    // negative takes the shorter arc.
    Vec4 to = glm::dot(a, b) < 0 ? -b : b;
    Vec4 mixed = a + (to - a) * t;
    float length = glm::length(mixed);
    return length > 1e-6f ? mixed / length : a;
}

// Parents come ahead of their children, and MotionFor takes the first match, so this order decides
// which object wins when names repeat.
void CollectNames(Transform& transform, std::vector<std::pair<std::string, Transform*>>& out) {
    out.emplace_back(transform.GetObject().Name(), &transform);
    for (Transform* child : transform.Children()) CollectNames(*child, out);
}

}  // namespace

void AnimatorBindings::Build(const AnimatorController& controller, const ModelAsset* model, Object& root) {
    m_Names.clear();
    CollectNames(root.GetTransform(), m_Names);
    if (model) m_NodeTargetOf.assign(model->nodes.size(), -2);  // -2: not looked up yet
    m_States.clear();
    for (const sAnimatorState& state : controller.m_States) {
        StateMotions motions;
        if (!state.m_Blend.empty()) {
            std::vector<size_t> order(state.m_Blend.size());
            std::iota(order.begin(), order.end(), size_t(0));
            // Weigh needs ascending thresholds. Indexes are sorted, not the controller's data, and
            // entries with equal thresholds keep their order.
            std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
                return state.m_Blend[a].m_Threshold < state.m_Blend[b].m_Threshold;
            });
            for (size_t index : order) {
                int motion = MotionFor(state.m_Blend[index].m_Clip, controller, model, root);
                if (motion < 0) continue;
                motions.motions.push_back(motion);
                motions.thresholds.push_back(state.m_Blend[index].m_Threshold);
                // StateLength divides by this speed, so it is kept above zero.
                motions.speeds.push_back(std::max(state.m_Blend[index].m_Speed, 1e-4f));
            }
        } else if (!state.m_Clip.empty()) {
            int motion = MotionFor(state.m_Clip, controller, model, root);
            if (motion >= 0) {
                motions.motions.push_back(motion);
                motions.thresholds.push_back(0);
                motions.speeds.push_back(1);
            }
        }
        // Pushed even when no clip was found, because a state's index here must equal its index in
        // the controller.
        m_States.push_back(std::move(motions));
    }
    size_t widest = 1;
    for (const StateMotions& state : m_States) widest = std::max(widest, state.motions.size());
    m_Weights.assign(widest, 0);
    // The list holds bare transform pointers, good only while the object tree stands as it was, so
    // it is emptied once the lookups are done. Later access goes through Ref.
    m_Names.clear();
    m_Names.shrink_to_fit();
}

int AnimatorBindings::MotionFor(const std::string& clip, const AnimatorController& controller, const ModelAsset* model,
                                Object& root) {
    // A clip used by several states is bound once. The motion keeps bare pointers into the
    // controller or the model, so both must outlive these bindings.
    for (size_t i = 0; i < m_Motions.size(); ++i) {
        const Motion& motion = m_Motions[i];
        if ((motion.clip && motion.clip->name == clip) || (motion.properties && motion.properties->m_Name == clip))
            return int(i);
    }
    auto findObject = [&](const std::string& name) -> Transform* {
        for (auto& [objectName, transform] : m_Names)
            if (objectName == name) return transform;
        return nullptr;
    };
    Motion motion;
    if (const sPropertyClip* properties = controller.FindClip(clip)) {
        motion.properties = properties;
        float last = 0;
        for (const sPropertyCurve& curve : properties->m_Curves) {
            if (!curve.m_Keys.empty()) last = std::max(last, curve.m_Keys.back().x);
            Transform* target = curve.m_Path.empty() ? &root.GetTransform() : root.GetTransform().Find(curve.m_Path);
            if (!target)
                log::Warning("{}: clip \"{}\": no object \"{}\" below {}", controller.AssetName(), clip, curve.m_Path,
                             root.Name());
            // Clips that drive the same property of the same object must share one target, or they
            // would overwrite each other instead of blending.
            int index = -1;
            for (size_t i = 0; i < m_Properties.size() && target; ++i) {
                if (m_Properties[i].object.Get() == &target->GetObject() &&
                    m_Properties[i].property == curve.m_Property)
                    index = int(i);
            }
            if (index < 0 && target) {
                index = int(m_Properties.size());
                m_Properties.push_back({Ref<Object>(target->GetObject()), curve.m_Property});
            }
            // Pushed even when it is -1, so that curveTargets stays parallel to the clip's curves;
            // AddMotion skips those entries.
            motion.curveTargets.push_back(index);
        }
        motion.length = properties->m_Length > 0 ? properties->m_Length : last;
    } else if (const AnimationClip* found = model ? model->FindClip(clip) : nullptr) {
        motion.clip = found;
        motion.length = found->length;
        for (const AnimationChannel& channel : found->channels) {
            int target = -1;
            if (channel.node >= 0 && size_t(channel.node) < m_NodeTargetOf.size()) {
                int& slot = m_NodeTargetOf[size_t(channel.node)];
                // A slot is -2 before the lookup, -1 when no object has the node's name, and
                // otherwise an index into m_Nodes, so a node is searched for once.
                if (slot == -2) {
                    const ModelNode& node = model->nodes[size_t(channel.node)];
                    Transform* transform = findObject(node.name);
                    slot = -1;
                    if (transform) {
                        slot = int(m_Nodes.size());
                        NodeTarget made;
                        made.transform = Ref<Transform>(transform);
                        // The rest pose is taken from the model and not from the object, whose
                        // transform may already have been moved by the time of binding.
                        made.restPosition = node.position;
                        made.restRotation = node.rotation;
                        made.restScale = node.scale;
                        m_Nodes.push_back(made);
                    }
                }
                target = slot;
            }
            if (target >= 0) {
                uint8_t bit = channel.target == ChannelTarget::Translation ? kPosition
                              : channel.target == ChannelTarget::Rotation  ? kRotation
                                                                           : kScale;
                // The bits gather over all motions, so Apply also writes a channel that the
                // present state leaves alone, which brings that bone back to rest.
                m_Nodes[size_t(target)].animated |= bit;
            }
            motion.channelTargets.push_back(target);
        }
    } else {
        log::Warning("{}: no clip \"{}\" in the controller or in {}", controller.AssetName(), clip,
                     model ? model->source : std::string("(no model)"));
        return -1;
    }
    m_Motions.push_back(std::move(motion));
    return int(m_Motions.size() - 1);
}

// Splits a weight of 1 between the two thresholds around the blend value, and holds the end
// motions outside the range. Thresholds 0, 2 and 6 with a blend of 3 give weights 0, 0.75 and
// 0.25.
void AnimatorBindings::Weigh(int state, float blend) const {
    const StateMotions& motions = m_States[size_t(state)];
    size_t count = motions.motions.size();
    std::fill(m_Weights.begin(), m_Weights.end(), 0.0f);
    if (count == 0) return;
    const std::vector<float>& at = motions.thresholds;
    if (count == 1 || blend <= at.front()) {
        m_Weights[0] = 1;
        return;
    }
    if (blend >= at.back()) {
        m_Weights[count - 1] = 1;
        return;
    }
    for (size_t i = 1; i < count; ++i) {
        if (blend <= at[i]) {
            float span = at[i] - at[i - 1];
            float t = span > 0 ? (blend - at[i - 1]) / span : 1;
            m_Weights[i - 1] = 1 - t;
            m_Weights[i] = t;
            return;
        }
    }
}

// The playing time of the mix: lengths of 1 s and 2 s at speeds 1 and 2, weighing 0.25 and 0.75,
// give 0.25 + 0.75 = 1 s. One length for the whole blend keeps the motions' cycles in step while
// the blend value moves.
float AnimatorBindings::StateLength(const AnimatorController&, int state, float blend) const {
    const StateMotions& motions = m_States[size_t(state)];
    if (motions.motions.empty()) return 1;
    Weigh(state, blend);
    float length = 0;
    for (size_t i = 0; i < motions.motions.size(); ++i)
        length += m_Weights[i] * m_Motions[size_t(motions.motions[i])].length / motions.speeds[i];
    return length;
}

const AnimatorBindings::Motion* AnimatorBindings::MainMotion(int state, float blend) const {
    const StateMotions& motions = m_States[size_t(state)];
    if (motions.motions.empty()) return nullptr;
    Weigh(state, blend);
    // On equal weights the first, with the lower threshold, wins.
    size_t best = size_t(std::max_element(m_Weights.begin(), m_Weights.begin() + long(motions.motions.size())) -
                         m_Weights.begin());
    return &m_Motions[size_t(motions.motions[best])];
}

void AnimatorBindings::Begin() {
    for (NodeTarget& node : m_Nodes) {
        node.position = Vec3(0);
        node.rotation = Vec4(0);
        node.scale = Vec3(0);
        node.weights = Vec3(0);
    }
    for (PropertyTarget& property : m_Properties) property.value = property.weight = 0;
    m_TotalWeight = 0;
}

void AnimatorBindings::AddState(const AnimatorController&, int state, float blend, float normalizedTime, bool loop,
                                float weight) {
    if (weight <= 0) return;
    const StateMotions& motions = m_States[size_t(state)];
    Weigh(state, blend);
    // The motions of a blend are sampled at the same fraction of their own lengths. Time 2.25
    // gives 0.25 when looping and 1 when not.
    float phase = loop ? normalizedTime - std::floor(normalizedTime) : std::clamp(normalizedTime, 0.0f, 1.0f);
    // A looping clip that just finished a loop shows its last pose, not its first.
    if (loop && phase == 0 && normalizedTime > 0) phase = 1;
    for (size_t i = 0; i < motions.motions.size(); ++i) {
        if (m_Weights[i] <= 0) continue;
        const Motion& motion = m_Motions[size_t(motions.motions[i])];
        AddMotion(motion, phase * motion.length, weight * m_Weights[i]);
    }
    // Added even when the state has no motions, so a fade into an empty state carries the animated
    // bones back to rest.
    m_TotalWeight += weight;
}

void AnimatorBindings::AddMotion(const Motion& motion, float seconds, float weight) {
    if (motion.clip) {
        for (size_t c = 0; c < motion.clip->channels.size(); ++c) {
            int target = motion.channelTargets[c];
            if (target < 0) continue;
            const AnimationChannel& channel = motion.clip->channels[c];
            NodeTarget& node = m_Nodes[size_t(target)];
            Vec4 value = SampleChannel(channel, seconds);
            switch (channel.target) {
                case ChannelTarget::Translation:
                    node.position += Vec3(value) * weight;
                    node.weights.x += weight;
                    break;
                case ChannelTarget::Rotation:
                    // Sum on one hemisphere, so that blends take the short way.
                    if (glm::dot(node.rotation, value) < 0) value = -value;
                    node.rotation += value * weight;
                    node.weights.y += weight;
                    break;
                case ChannelTarget::Scale:
                    node.scale += Vec3(value) * weight;
                    node.weights.z += weight;
                    break;
            }
        }
    }
    if (motion.properties) {
        for (size_t c = 0; c < motion.properties->m_Curves.size(); ++c) {
            int target = motion.curveTargets[c];
            if (target < 0) continue;
            PropertyTarget& property = m_Properties[size_t(target)];
            property.value += motion.properties->m_Curves[c].Evaluate(seconds) * weight;
            property.weight += weight;
        }
    }
}

void AnimatorBindings::Apply() {
    if (m_TotalWeight <= 0) return;
    for (NodeTarget& node : m_Nodes) {
        Transform* transform = node.transform.Get();
        if (!transform || !node.animated) continue;
        // Where a clip leaves a channel out, the node's rest pose fills its share.
        if (node.animated & kPosition) {
            // With a total weight of 1 and clips that supplied 0.3 of it, the rest position
            // supplies the other 0.7.
            Vec3 position =
                (node.position + node.restPosition * std::max(m_TotalWeight - node.weights.x, 0.0f)) / m_TotalWeight;
            transform->SetLocalPosition(position);
        }
        if (node.animated & kRotation) {
            Vec4 rest(node.restRotation.x, node.restRotation.y, node.restRotation.z, node.restRotation.w);
            if (glm::dot(node.rotation, rest) < 0) rest = -rest;
            Vec4 sum = node.rotation + rest * std::max(m_TotalWeight - node.weights.y, 0.0f);
            float length = glm::length(sum);
            // Rotations that cancel out leave no direction to normalise, and the transform keeps
            // its last rotation. The sum is ordered x, y, z, w, while Quat takes w first.
            if (length > 1e-6f)
                transform->SetLocalRotation(Quat(sum.w / length, sum.x / length, sum.y / length, sum.z / length));
        }
        if (node.animated & kScale) {
            transform->SetLocalScale((node.scale + node.restScale * std::max(m_TotalWeight - node.weights.z, 0.0f)) /
                                     m_TotalWeight);
        }
    }
    for (PropertyTarget& property : m_Properties) {
        // Properties have no rest value to fill in: the sum is divided by the weight that reached
        // it, so a lone clip at weight 0.3 still sets its full value. A property that no playing
        // clip touches keeps its last value.
        if (property.weight <= 0) continue;
        if (Object* object = property.object.Get())
            SetAnimatedProperty(*object, property.property, property.value / property.weight);
    }
}

// Transform names are tried first and end the search when they match; another name is offered to
// the object's components.
bool SetAnimatedProperty(Object& object, std::string_view property, float value) {
    Transform& transform = object.GetTransform();
    auto axis = [&](std::string_view prefix) -> int {
        // Takes the prefix, a dot and one letter, so "m_LocalPosition.y" gives 1. Anything else
        // gives -1 and falls through to the next test.
        if (property.size() != prefix.size() + 2 || property.substr(0, prefix.size()) != prefix ||
            property[prefix.size()] != '.')
            return -1;
        char letter = property.back();
        return letter >= 'x' && letter <= 'z' ? letter - 'x' : -1;
    };
    if (property == "m_LocalScale") {
        transform.SetLocalScale(Vec3(value));
        return true;
    }
    if (int i = axis("m_LocalPosition"); i >= 0) {
        Vec3 position = transform.LocalPosition();
        position[i] = value;
        transform.SetLocalPosition(position);
        return true;
    }
    if (int i = axis("m_LocalScale"); i >= 0) {
        Vec3 scale = transform.LocalScale();
        scale[i] = value;
        transform.SetLocalScale(scale);
        return true;
    }
    if (int i = axis("m_LocalEulerAngles"); i >= 0) {
        Vec3 angles = transform.LocalEulerAngles();
        angles[i] = value;
        transform.SetLocalEulerAngles(angles);
        return true;
    }
    bool taken = false;
    // The loop does not stop at the first component that takes the value, so two widgets on one
    // object can both follow the same curve.
    for (const auto& component : object.Components())
        if (auto* target = dynamic_cast<AnimatedProperties*>(component.get()))
            taken |= target->SetAnimatedFloat(property, value);
    return taken;
}

}  // namespace engine

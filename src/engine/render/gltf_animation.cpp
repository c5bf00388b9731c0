/*
 * Converts the animations of a parsed glTF file into the asset's clips: first the keyed channels
 * of each, then the timed events in its extras. ConvertClips builds a clip on its own and moves it
 * into the asset once it is whole; the first error is logged with its place in the file and stops
 * the conversion. A clip's length is the latest key time of its channels, and events do not extend
 * it.
 */
#include <tiny_gltf.h>

#include <algorithm>

#include "engine/base/log.h"
#include "engine/render/gltf_convert.h"
#include "engine/render/gltf_reader.h"

namespace engine::gltf {
namespace {

// A channel of an unsupported kind is skipped and still returns true; false means a logged error.
// The clip is changed only after all checks have passed.
bool ConvertChannel(const tinygltf::Model& model, const tinygltf::Animation& animation,
                    const tinygltf::AnimationChannel& channel, const AccessorReader& reader, const std::string& place,
                    AnimationClip* clip) {
    AnimationChannel converted;
    if (channel.target_path == "translation") {
        converted.target = ChannelTarget::Translation;
    } else if (channel.target_path == "rotation") {
        converted.target = ChannelTarget::Rotation;
    } else if (channel.target_path == "scale") {
        converted.target = ChannelTarget::Scale;
    } else {
        return true;  // morph weights are not animated here
    }
    if (channel.target_node < 0 || channel.target_node >= static_cast<int>(model.nodes.size())) {
        log::Error("{}: {}: no node {}", reader.Origin(), place, channel.target_node);
        return false;
    }
    if (channel.sampler < 0 || channel.sampler >= static_cast<int>(animation.samplers.size())) {
        log::Error("{}: {}: no sampler {}", reader.Origin(), place, channel.sampler);
        return false;
    }
    const tinygltf::AnimationSampler& sampler = animation.samplers[channel.sampler];
    converted.node = channel.target_node;
    // Cubic splines, and modes not known here, are played as straight lines between the keys.
    converted.interpolation = sampler.interpolation == "STEP" ? Interpolation::Step : Interpolation::Linear;
    bool cubic = sampler.interpolation == "CUBICSPLINE";
    int components = converted.target == ChannelTarget::Rotation ? 4 : 3;
    std::vector<float> values;
    if (!reader.Floats(sampler.input, 1, place + ".input", &converted.times) ||
        !reader.Floats(sampler.output, components, place + ".output", &values)) {
        return false;
    }
    // A cubic spline stores in-tangent, value, out-tangent: keep the values.
    size_t perKey = cubic ? 3 : 1;
    // Five rotation keys need 5 * 4 = 20 floats, or 60 as a cubic spline. The pointer arithmetic
    // below relies on this exact count.
    if (values.size() != converted.times.size() * components * perKey) {
        log::Error("{}: {}: {} keys but {} values", reader.Origin(), place, converted.times.size(),
                   values.size() / components);
        return false;
    }
    for (size_t key = 0; key < converted.times.size(); ++key) {
        // For key 2 of a cubic translation this is (2 * 3 + 1) * 3 = 21: two whole keys of 9
        // floats and one in-tangent of 3 are passed over.
        const float* v = &values[(key * perKey + (cubic ? 1 : 0)) * components];
        if (converted.target == ChannelTarget::Rotation) {
            // The file stores x, y, z, w but the constructor takes w first. The clip keeps the
            // file's order.
            Quat q = MirrorX(glm::normalize(Quat(v[3], v[0], v[1], v[2])));
            converted.values.push_back({q.x, q.y, q.z, q.w});
        } else if (converted.target == ChannelTarget::Translation) {
            converted.values.push_back(Vec4(MirrorX(Vec3(v[0], v[1], v[2])), 0));
        } else {
            // Scale is left as it is: mirroring x before and after a scale along the axes cancels
            // out.
            converted.values.push_back({v[0], v[1], v[2], 0});
        }
        // Equal neighbouring times are accepted; only a step back in time is an error.
        if (key > 0 && converted.times[key] < converted.times[key - 1]) {
            log::Error("{}: {}.input: key times must rise", reader.Origin(), place);
            return false;
        }
    }
    // Channels may end at different times: ends at 1.0 and 1.5 give a length of 1.5. The last key
    // is the latest because the times were checked above.
    if (!converted.times.empty()) clip->length = std::max(clip->length, converted.times.back());
    clip->channels.push_back(std::move(converted));
    return true;
}

// extras: {"events": [{"time": 0.4, "name": "Step"}]}
bool ConvertEvents(const tinygltf::Value& extras, const std::string& origin, const std::string& place,
                   AnimationClip* clip) {
    // Events are optional, so extras without them are no error.
    if (!extras.IsObject() || !extras.Has("events")) return true;
    const tinygltf::Value& events = extras.Get("events");
    if (!events.IsArray()) {
        log::Error("{}: {}.extras.events: must be a list", origin, place);
        return false;
    }
    for (size_t i = 0; i < events.ArrayLen(); ++i) {
        const tinygltf::Value& event = events.Get(static_cast<int>(i));
        // The order matters: each value's presence and type are tested before it is read, and &&
        // stops at the first test that fails.
        bool valid = event.IsObject() && event.Has("time") && event.Get("time").IsNumber() && event.Has("name") &&
                     event.Get("name").IsString();
        if (!valid) {
            log::Error("{}: {}.extras.events[{}]: needs a number \"time\" and a text \"name\"", origin, place, i);
            return false;
        }
        clip->events.push_back(
            {static_cast<float>(event.Get("time").GetNumberAsDouble()), event.Get("name").Get<std::string>()});
    }
    // The file may list events in any order. Those with the same time keep the order they have in
    // the file.
    std::stable_sort(clip->events.begin(), clip->events.end(),
                     [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
    return true;
}

}  // namespace

bool ConvertClips(const tinygltf::Model& model, const AccessorReader& reader, ModelAsset* asset) {
    for (size_t a = 0; a < model.animations.size(); ++a) {
        const tinygltf::Animation& animation = model.animations[a];
        AnimationClip clip;
        // An unnamed animation is named by its index, so the third one becomes "clip2".
        clip.name = animation.name.empty() ? fmt::format("clip{}", a) : animation.name;
        for (size_t c = 0; c < animation.channels.size(); ++c) {
            std::string place = fmt::format("animations[{}].channels[{}]", a, c);
            if (!ConvertChannel(model, animation, animation.channels[c], reader, place, &clip)) return false;
        }
        if (!ConvertEvents(animation.extras, reader.Origin(), fmt::format("animations[{}]", a), &clip)) return false;
        asset->clips.push_back(std::move(clip));
    }
    return true;
}

}  // namespace engine::gltf

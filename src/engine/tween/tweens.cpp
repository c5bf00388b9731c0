/*
 * Builds tween nodes from getters and setters. Make allocates the node and fills in two functions:
 * one reads the start value when the tween begins, the other blends from it to the end and hands
 * the result to the setter. The transform helpers wrap this with functions that look their object
 * up by id and bind the tween to it, while Virtual supplies a constant as its start.
 */
#include "engine/tween/tweens.h"

#include <memory>

#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/tween/tween_system.h"

namespace engine::tween {

namespace {

// None of the linear blends clamps t, because back and elastic eases go outside 0..1: from 10 to
// 20, progress 1.1 gives 21.
Vec2 Mix(const Vec2& a, const Vec2& b, float t) { return a + (b - a) * t; }
Vec3 Mix(const Vec3& a, const Vec3& b, float t) { return a + (b - a) * t; }
Vec4 Mix(const Vec4& a, const Vec4& b, float t) { return a + (b - a) * t; }
float Mix(float a, float b, float t) { return math::LerpUnclamped(a, b, t); }
Color Mix(const Color& a, const Color& b, float t) {
    return {Mix(a.r, b.r, t), Mix(a.g, b.g, t), Mix(a.b, b.b, t), Mix(a.a, b.a, t)};
}
// glm::slerp takes the shorter way round, so a turn of 270 degrees plays as 90 the other way.
// Normalising keeps rounding errors out of the rotation.
Quat Mix(const Quat& a, const Quat& b, float t) { return glm::normalize(glm::slerp(a, b, t)); }

// The start value lives with the tween and is read when it begins, not when
// it is made.
template <typename T>
Tween Make(Getter<T> get, Setter<T> set, const T& end, float duration) {
    TweenSystem& system = TweenSystem::Current();
    Tween made = system.Make(TweenSystem::Kind::Tweener, duration);
    // Shared by both functions below, so what `begin` reads is what `apply` blends from. Until
    // then it holds the end value.
    auto start = std::make_shared<T>(end);
    // The handle was made just above, so the lookup cannot be null.
    TweenSystem::Node& node = *system.Find(made);
    node.begin = [start, get = std::move(get)] { *start = get(); };
    node.apply = [start, end, set = std::move(set)](float t) { set(Mix(*start, end, t)); };
    return made;
}

// Resolves the object each time, so nothing dangles once it is gone.
Transform* TransformOf(ObjectId id) {
    Object* object = World::Current().Resolve(id);
    return object ? &object->GetTransform() : nullptr;
}

template <typename T, typename Get, typename Set>
Tween OnTransform(Transform& transform, const T& end, float duration, Get get, Set set) {
    // The functions capture the id, not the transform reference, which may not outlive the tween.
    ObjectId id = transform.GetObject().Id();
    Tween made = Make<T>(
        [id, get] {
            Transform* found = TransformOf(id);
            // The fallback is never written to an object that is gone, because the setter looks it
            // up too.
            return found ? get(*found) : T{};
        },
        [id, set](const T& value) {
            if (Transform* found = TransformOf(id)) set(*found, value);
        },
        end, duration);
    // With the target set, the system kills the tween once the object no longer resolves.
    made.SetTarget(transform.GetObject());
    return made;
}

}  // namespace

// Each overload fixes T, so callers can pass plain lambdas, from which a template could not deduce
// it.
Tween To(Getter<float> get, Setter<float> set, float end, float duration) {
    return Make(std::move(get), std::move(set), end, duration);
}
Tween To(Getter<Vec2> get, Setter<Vec2> set, const Vec2& end, float duration) {
    return Make(std::move(get), std::move(set), end, duration);
}
Tween To(Getter<Vec3> get, Setter<Vec3> set, const Vec3& end, float duration) {
    return Make(std::move(get), std::move(set), end, duration);
}
Tween To(Getter<Vec4> get, Setter<Vec4> set, const Vec4& end, float duration) {
    return Make(std::move(get), std::move(set), end, duration);
}
Tween To(Getter<Color> get, Setter<Color> set, const Color& end, float duration) {
    return Make(std::move(get), std::move(set), end, duration);
}
Tween To(Getter<Quat> get, Setter<Quat> set, const Quat& end, float duration) {
    return Make(std::move(get), std::move(set), end, duration);
}

Tween Virtual(float from, float to, float duration, std::function<void(float)> onValue) {
    // `onValue` must not be empty: it is called without a check, and an empty std::function
    // throws.
    return Make<float>([from] { return from; }, [onValue = std::move(onValue)](const float& v) { onValue(v); }, to,
                       duration);
}

Tween Virtual(int from, int to, float duration, std::function<void(int)> onValue) {
    // Blends as float, so whole numbers beyond 2^24 may lose their last digits. From 0 to 3,
    // progress 0.5 gives 1.5 and reports 2; successive frames can report the same number.
    return Make<float>([from] { return float(from); },
                       [onValue = std::move(onValue)](const float& v) { onValue(math::RoundToInt(v)); }, float(to),
                       duration);
}

Tween Move(Transform& transform, const Vec3& end, float duration) {
    return OnTransform(
        transform, end, duration, [](Transform& t) { return t.Position(); },
        [](Transform& t, const Vec3& v) { t.SetPosition(v); });
}

Tween Rotate(Transform& transform, const Quat& end, float duration) {
    return OnTransform(
        transform, end, duration, [](Transform& t) { return t.Rotation(); },
        [](Transform& t, const Quat& q) { t.SetRotation(q); });
}

Tween Scale(Transform& transform, const Vec3& end, float duration) {
    // The end value is a local scale, read and written through LocalScale.
    return OnTransform(
        transform, end, duration, [](Transform& t) { return t.LocalScale(); },
        [](Transform& t, const Vec3& v) { t.SetLocalScale(v); });
}

Sequence NewSequence() { return TweenSystem::Current().MakeSequence(); }

int KillTweensOf(const Object& target, bool complete) {
    return TweenSystem::Current().KillTweensOf(target.Id(), complete);
}

}  // namespace engine::tween

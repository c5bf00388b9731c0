// Making tweens: of any value through a getter and a setter, of a transform's
// position, rotation and scale, of a plain number handed to a callback, and
// empty sequences to fill. Everything made here plays in the current world.
#pragma once

#include <functional>

#include "engine/base/math.h"
#include "engine/tween/tween.h"

namespace engine {

class Transform;
class Object;

namespace tween {

template <typename T>
using Getter = std::function<T()>;
template <typename T>
using Setter = std::function<void(const T&)>;

Tween To(Getter<float> get, Setter<float> set, float end, float duration);
Tween To(Getter<Vec2> get, Setter<Vec2> set, const Vec2& end, float duration);
Tween To(Getter<Vec3> get, Setter<Vec3> set, const Vec3& end, float duration);
Tween To(Getter<Vec4> get, Setter<Vec4> set, const Vec4& end, float duration);
Tween To(Getter<Color> get, Setter<Color> set, const Color& end, float duration);
Tween To(Getter<Quat> get, Setter<Quat> set, const Quat& end, float duration);

// A number that is nobody's field: each value goes to the callback.
Tween Virtual(float from, float to, float duration, std::function<void(float)> onValue);
// Whole numbers, rounded half to even; the callback sees each value as it runs.
Tween Virtual(int from, int to, float duration, std::function<void(int)> onValue);

// Bound to the transform's object: they die with it.
Tween Move(Transform& transform, const Vec3& end, float duration);
Tween Rotate(Transform& transform, const Quat& end, float duration);
Tween Scale(Transform& transform, const Vec3& end, float duration);

Sequence NewSequence();

// Every tween bound to the object; returns how many.
int KillTweensOf(const Object& target, bool complete = false);

}  // namespace tween
}  // namespace engine

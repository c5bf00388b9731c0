/*
 * Color, scalar, vector and quaternion helpers built on glm. Angles cross the interface in degrees
 * and are turned into radians inside. Degenerate input is met with a fallback: Normalized returns
 * zero for a vector too short to have a direction, and the rotation builders test for that and
 * return the identity. Euler and EulerAngles must keep the same axis order, since one inverts the
 * other.
 */
#include "engine/base/math.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace engine {

// Takes "#RRGGBB" or "#RRGGBBAA"; alpha stays 255 when left out. "#FF8000" gives 1, 0.502, 0 and
// 1. `*out` is untouched on failure.
bool Color::FromHex(const char* text, Color* out) {
    if (!text || text[0] != '#') return false;
    size_t length = std::strlen(text + 1);
    if (length != 6 && length != 8) return false;
    unsigned values[4] = {0, 0, 0, 255};
    for (size_t i = 0; i < length / 2; ++i) {
        char pair[3] = {text[1 + i * 2], text[2 + i * 2], 0};
        char* end = nullptr;
        values[i] = static_cast<unsigned>(std::strtoul(pair, &end, 16));
        // Parsing must consume both characters: "1G" stops after the 1 and is rejected.
        if (end != pair + 2) return false;
    }
    *out = Color(values[0] / 255.0f, values[1] / 255.0f, values[2] / 255.0f, values[3] / 255.0f);
    return true;
}

Color Lerp(const Color& a, const Color& b, float t) {
    t = math::Clamp01(t);
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

namespace math {

float Clamp01(float value) { return value < 0 ? 0 : (value > 1 ? 1 : value); }
float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
// Equal ends would divide by zero, so they give 0. The ends may be reversed: from 10 to 0, a value
// of 2.5 gives 0.75.
float InverseLerp(float a, float b, float value) { return a == b ? 0.0f : Clamp01((value - a) / (b - a)); }

float MoveTowards(float current, float target, float maxDelta) {
    // Lands exactly on the target once it is within reach, so repeated steps cannot overshoot and
    // swing around it.
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + (target > current ? maxDelta : -maxDelta);
}

// Unlike fmod, floor brings negatives into the range too: -30 with length 360 gives 330. The clamp
// catches rounding just past either end. `length` must not be zero.
float Repeat(float t, float length) { return std::clamp(t - std::floor(t / length) * length, 0.0f, length); }

// The shortest signed turn, with a half turn reported as +180. From 10 to 350, Repeat gives 340,
// which becomes -20.
float DeltaAngle(float current, float target) {
    float delta = Repeat(target - current, 360.0f);
    if (delta > 180.0f) delta -= 360.0f;
    return delta;
}

// Under the default rounding mode ties go to even: 2.5 gives 2 and 3.5 gives 4.
int RoundToInt(float value) { return static_cast<int>(std::nearbyint(value)); }
int CeilToInt(float value) { return static_cast<int>(std::ceil(value)); }
int FloorToInt(float value) { return static_cast<int>(std::floor(value)); }

Vec3 Normalized(const Vec3& v) {
    float length = glm::length(v);
    return length > kEpsilon ? v / length : Vec3(0);
}

Vec2 Normalized(const Vec2& v) {
    float length = glm::length(v);
    return length > kEpsilon ? v / length : Vec2(0);
}

float Magnitude(const Vec3& v) { return glm::length(v); }
float SqrMagnitude(const Vec3& v) { return glm::dot(v, v); }
float Distance(const Vec3& a, const Vec3& b) { return glm::length(a - b); }

float Angle(const Vec3& from, const Vec3& to) {
    float denominator = std::sqrt(SqrMagnitude(from) * SqrMagnitude(to));
    if (denominator < 1e-15f) return 0.0f;
    // Rounding can push the cosine slightly past 1, where acos would return NaN.
    float dot = std::clamp(glm::dot(from, to) / denominator, -1.0f, 1.0f);
    return std::acos(dot) * kRadToDeg;
}

Vec3 Lerp(const Vec3& a, const Vec3& b, float t) { return a + (b - a) * Clamp01(t); }

Vec3 MoveTowards(const Vec3& current, const Vec3& target, float maxDistance) {
    Vec3 delta = target - current;
    float length = glm::length(delta);
    // The zero test matters when maxDistance is negative, where the first test fails and the
    // division below would be by zero.
    if (length <= maxDistance || length == 0.0f) return target;
    return current + delta / length * maxDistance;
}

Vec3 ProjectOnPlane(const Vec3& v, const Vec3& normal) {
    float sqr = glm::dot(normal, normal);
    if (sqr < 1e-15f) return v;
    // Dividing by the squared length means `normal` need not be a unit vector: (1,2,3) with normal
    // (0,2,0) gives (1,0,3).
    return v - normal * glm::dot(v, normal) / sqr;
}

Vec3 Flattened(const Vec3& v) { return {v.x, 0.0f, v.z}; }

Quat AngleAxis(float degrees, const Vec3& axis) {
    Vec3 unit = Normalized(axis);
    if (unit == Vec3(0)) return Identity();
    // A quaternion stores half the angle: a 90 degree turn has w = cos(45°), about 0.707.
    float half = degrees * kDegToRad * 0.5f;
    float s = std::sin(half);
    return Quat(std::cos(half), unit.x * s, unit.y * s, unit.z * s);
}

// The product acts from right to left on a vector: z first, then x, then y. EulerAngles relies on
// this order.
Quat Euler(float x, float y, float z) { return AngleAxis(y, kUp) * AngleAxis(x, kRight) * AngleAxis(z, kForward); }

Quat Euler(const Vec3& degrees) { return Euler(degrees.x, degrees.y, degrees.z); }

namespace {
float Wrap360(float degrees) {
    // fmod keeps the sign, so -30 stays -30 and needs the 360 added.
    float wrapped = std::fmod(degrees, 360.0f);
    if (wrapped < 0) wrapped += 360.0f;
    // A tiny negative plus 360 can round to exactly 360, which has to become 0.
    if (wrapped >= 360.0f) wrapped -= 360.0f;
    return wrapped;
}
}  // namespace

// Returns angles that rebuild the same rotation, not necessarily the ones it was made from. asin
// limits x to -90..90 before wrapping, so Euler(100, 0, 0) comes back as (80, 180, 180).
Vec3 EulerAngles(const Quat& rotation) {
    // Inverse of q = Ry * Rx * Rz, read off the rotation matrix.
    Mat3 m = glm::mat3_cast(glm::normalize(rotation));
    // Column-major: m[col][row]. R = Ry Rx Rz; R[1][2] (row 2, col 1) = -sin(x).
    float sinX = -m[2][1];
    sinX = std::clamp(sinX, -1.0f, 1.0f);
    float x = std::asin(sinX);
    float y, z;
    // In both atan2 calls cos(x) is a common factor and cancels. Near x = ±90 it vanishes, and y
    // and z turn about the same axis, so the other branch sets z to 0 and puts the whole turn into
    // y.
    if (std::fabs(sinX) < 0.9999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0.0f;
    }
    return {Wrap360(x * kRadToDeg), Wrap360(y * kRadToDeg), Wrap360(z * kRadToDeg)};
}

Quat LookRotation(const Vec3& forward, const Vec3& up) {
    Vec3 f = Normalized(forward);
    if (f == Vec3(0)) return Identity();
    // `up` is only a hint and need not be perpendicular to `forward`; trueUp is recomputed below
    // to make the basis orthogonal.
    Vec3 right = glm::cross(up, f);
    if (glm::dot(right, right) < 1e-10f) {
        // Looking straight along the up vector: any right works; keep it stable.
        right = glm::cross(Vec3(0, 0, f.y > 0 ? -1.0f : 1.0f), f);
        if (glm::dot(right, right) < 1e-10f) right = kRight;
    }
    right = glm::normalize(right);
    Vec3 trueUp = glm::cross(f, right);
    Mat3 basis(right, trueUp, f);
    return glm::normalize(glm::quat_cast(basis));
}

Quat FromToRotation(const Vec3& from, const Vec3& to) {
    Vec3 a = Normalized(from);
    Vec3 b = Normalized(to);
    if (a == Vec3(0) || b == Vec3(0)) return Identity();
    float dot = glm::dot(a, b);
    if (dot > 0.999999f) return Identity();
    // For opposite directions the cross product below vanishes, so a half turn about some
    // perpendicular axis is used. kRight supplies it unless `a` is nearly parallel to it, then
    // kUp.
    if (dot < -0.999999f) {
        Vec3 axis = glm::cross(kRight, a);
        if (glm::dot(axis, axis) < 1e-6f) axis = glm::cross(kUp, a);
        return AngleAxis(180.0f, axis);
    }
    Vec3 axis = glm::cross(a, b);
    // For an angle t between the vectors, (1 + cos t, axis * sin t) is the wanted half-angle
    // quaternion scaled by 2cos(t/2); normalizing removes the scale without any trigonometry.
    Quat q(1.0f + dot, axis.x, axis.y, axis.z);
    return glm::normalize(q);
}

Quat Lerp(const Quat& a, const Quat& b, float t) {
    t = Clamp01(t);
    // q and -q are the same rotation; flipping the sign makes the blend take the shorter way.
    Quat target = glm::dot(a, b) < 0 ? -b : b;
    Quat mixed(a.w + (target.w - a.w) * t, a.x + (target.x - a.x) * t, a.y + (target.y - a.y) * t,
               a.z + (target.z - a.z) * t);
    return glm::normalize(mixed);
}

Quat Slerp(const Quat& a, const Quat& b, float t) {
    t = Clamp01(t);
    Quat target = glm::dot(a, b) < 0 ? -b : b;
    return glm::normalize(glm::slerp(a, target, t));
}

float Angle(const Quat& a, const Quat& b) {
    float dot = std::min(std::fabs(glm::dot(a, b)), 1.0f);
    // The dot is the cosine of half the angle, hence the factor 2. Differences below about 0.16
    // degrees are reported as 0.
    return dot > 0.999999f ? 0.0f : std::acos(dot) * 2.0f * kRadToDeg;
}

Quat RotateTowards(const Quat& from, const Quat& to, float maxDegrees) {
    if (std::fabs(glm::dot(from, to)) > 0.999999f) return to;
    float angle = Angle(from, to);
    if (angle == 0.0f) return to;
    // At 90 degrees apart with maxDegrees 30, t is 1/3; the cap at 1 prevents turning past `to`.
    return Slerp(from, to, std::min(1.0f, maxDegrees / angle));
}

Quat Inverse(const Quat& q) { return glm::inverse(q); }

Mat4 Trs(const Vec3& position, const Quat& rotation, const Vec3& scale) {
    Mat4 m = glm::mat4_cast(rotation);
    // Scaling the rotation's columns applies the scale first, then the rotation, then the
    // translation set in column 3.
    m[0] *= scale.x;
    m[1] *= scale.y;
    m[2] *= scale.z;
    m[3] = Vec4(position, 1.0f);
    return m;
}

}  // namespace math
}  // namespace engine

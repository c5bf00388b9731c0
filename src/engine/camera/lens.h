// What a camera sees through: its vertical field of view and clip planes.
#pragma once

namespace engine {

template <typename T>
class Fields;

struct Lens {
    float fieldOfView = 60;  // vertical, degrees
    float nearPlane = 0.3f;  // metres
    float farPlane = 1000;

    static void Describe(Fields<Lens>& fields);
    bool operator==(const Lens&) const = default;
};

Lens Lerp(const Lens& a, const Lens& b, float t);

}  // namespace engine

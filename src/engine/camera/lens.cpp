/*
 * Blends lenses and whole camera states part by part, and lists the lens fields for loading.
 */
#include "engine/camera/lens.h"

#include "engine/camera/camera_state.h"
#include "engine/content/fields.h"

namespace engine {

void Lens::Describe(Fields<Lens>& fields) {
    fields.Add("fieldOfView", &Lens::fieldOfView);
    fields.Add("nearPlane", &Lens::nearPlane);
    fields.Add("farPlane", &Lens::farPlane);
}

Lens Lerp(const Lens& a, const Lens& b, float t) {
    // Each value moves in a straight line: 60 to 40 degrees at t = 0.25 gives 55.
    return {math::Lerp(a.fieldOfView, b.fieldOfView, t), math::Lerp(a.nearPlane, b.nearPlane, t),
            math::Lerp(a.farPlane, b.farPlane, t)};
}

CameraState Lerp(const CameraState& a, const CameraState& b, float t) {
    return {math::Lerp(a.position, b.position, t), math::Slerp(a.rotation, b.rotation, t), Lerp(a.lens, b.lens, t)};
}

}  // namespace engine

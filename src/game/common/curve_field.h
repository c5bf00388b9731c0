// Lets components author engine::Curve fields. A curve is written as a list
// of keys, each [time, value] or [time, value, inTangent, outTangent]:
//   "m_DifficultyCurve": [[0, 0.6], [10, 2.0]]
#pragma once

#include "engine/base/curve.h"
#include "engine/content/fields.h"

namespace engine {
template <>
struct FieldTypeProvider<Curve> {
    static const FieldType& Get();
};
}  // namespace engine

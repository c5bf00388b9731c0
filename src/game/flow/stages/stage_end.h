// A cap at the start or the end of a level: the piece of ground before the
// first stage and after the last, joined at its attach point.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class Transform;
template <typename T>
class Fields;
}  // namespace engine

class cStageEnd : public engine::Component {
    ENGINE_COMPONENT(cStageEnd)
public:
    static void Describe(engine::Fields<cStageEnd>& fields);
    engine::Ref<engine::Transform> m_AttachPoint;
};

// An outline drawn around a whole model: it switches the outline of every
// listed renderer at once, in one colour and width.
#pragma once

#include <vector>

#include "engine/base/math.h"
#include "engine/content/fields.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class MeshRenderer;
}

class cOutlineEffect : public engine::Component {
    ENGINE_COMPONENT(cOutlineEffect)
public:
    static void Describe(engine::Fields<cOutlineEffect>& fields);

    void SetOutlined(bool on);
    bool Outlined() const { return m_On; }

private:
    std::vector<engine::Ref<engine::MeshRenderer>> m_Renderers;
    engine::Color m_Color{1, 0.3f, 0.15f, 1};
    float m_Width = 3;  // pixels
    bool m_On = false;
};

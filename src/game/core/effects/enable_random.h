// Shows one of several variants, picked at random when the object is made.
#pragma once

#include <vector>

#include "engine/content/fields.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

class cEnableRandom : public engine::Component {
    ENGINE_COMPONENT(cEnableRandom)
public:
    static void Describe(engine::Fields<cEnableRandom>& fields);

private:
    void OnCreate() override;

    std::vector<engine::Ref<engine::Object>> m_RandomObjects;
};

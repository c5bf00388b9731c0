/*
 * Draws one index in OnCreate and sets every listed object on or off to match it, so variants
 * authored as active are hidden too.
 */
#include "game/core/effects/enable_random.h"

#include "engine/base/random.h"
#include "engine/content/templates.h"
#include "engine/scene/object.h"

ENGINE_REGISTER_COMPONENT(cEnableRandom)

void cEnableRandom::Describe(engine::Fields<cEnableRandom>& fields) {
    fields.Add("m_RandomObjects", &cEnableRandom::m_RandomObjects);
}

void cEnableRandom::OnCreate() {
    if (m_RandomObjects.empty()) return;
    const int chosen = engine::random::Range(0, int(m_RandomObjects.size()));
    // An empty reference still takes part in the draw.
    for (int i = 0; i < int(m_RandomObjects.size()); ++i)
        if (engine::Object* object = m_RandomObjects[size_t(i)].Get()) object->SetActive(i == chosen);
}

/*
 * Draws one delay from the authored range in OnCreate and hands DisableObject to Invoke under that
 * delay; the call switches off the whole object, not just this component.
 */
#include "game/core/effects/disable_object.h"

#include "engine/content/templates.h"
#include "engine/scene/object.h"
#include "game/core/random/vector_extensions.h"

ENGINE_REGISTER_COMPONENT(cDisableObject)

void cDisableObject::Describe(engine::Fields<cDisableObject>& fields) {
    fields.Add("m_DisableTimeRange", &cDisableObject::m_DisableTimeRange);
}

void cDisableObject::OnCreate() {
    Invoke("DisableObject", Vector2Extension::RandomValue(m_DisableTimeRange), [this] { DisableObject(); });
}

void cDisableObject::DisableObject() { GetObject().SetActive(false); }

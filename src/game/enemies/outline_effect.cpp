/*
 * Passes the flag given to SetOutlined on to each listed renderer that resolves, and remembers it
 * for Outlined.
 */
#include "game/enemies/outline_effect.h"

#include "engine/content/templates.h"
#include "engine/render/mesh_renderer.h"

ENGINE_REGISTER_COMPONENT(cOutlineEffect)

void cOutlineEffect::Describe(engine::Fields<cOutlineEffect>& fields) {
    fields.Add("m_Renderers", &cOutlineEffect::m_Renderers);
    fields.Add("m_Color", &cOutlineEffect::m_Color);
    fields.Add("m_Width", &cOutlineEffect::m_Width);
}

void cOutlineEffect::SetOutlined(bool on) {
    m_On = on;
    for (const auto& ref : m_Renderers) {
        engine::MeshRenderer* renderer = ref.Get();
        if (!renderer) continue;
        // Sent on each call, so a changed colour or width takes effect at the next switch.
        renderer->SetOutlineStyle(m_Color, m_Width);
        renderer->SetOutline(on);
    }
}

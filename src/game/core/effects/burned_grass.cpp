/*
 * Runs the fire as a countdown in m_Timer, which Burn starts by enabling the component and OnFrame
 * ends by disabling it. Nothing here refills the timer, so a spent one also marks the patch as
 * burned.
 */
#include "game/core/effects/burned_grass.h"

#include "engine/content/templates.h"

#include "engine/particles/particle_system.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"

ENGINE_REGISTER_COMPONENT(cBurnedGrass)

void cBurnedGrass::Describe(engine::Fields<cBurnedGrass>& fields) {
    fields.Add("m_MeshRenderer", &cBurnedGrass::m_MeshRenderer);
    fields.Add("m_BurnedGrass", &cBurnedGrass::m_BurnedGrass);
    fields.Add("m_BurnEffect", &cBurnedGrass::m_BurnEffect);
    fields.Add("m_Timer", &cBurnedGrass::m_Timer);
}

void cBurnedGrass::Burn() {
    // A hit during the fire passes this test but does not lengthen the burn.
    if (m_Timer <= 0) return;
    SetEnabled(true);
    if (engine::ParticleSystem* fire = m_BurnEffect.Get()) {
        fire->GetObject().SetActive(true);
        fire->SetRate(kFireRate);
    }
}

void cBurnedGrass::OnFrame() {
    m_Timer -= engine::Time::Delta();
    if (m_Timer >= 0) return;
    SetEnabled(false);
    // The renderer's overrides are its property block.
    engine::MeshRenderer* renderer = m_MeshRenderer.Get();
    // Without a burned texture the patch keeps its look.
    if (renderer && m_BurnedGrass) renderer->Overrides().SetTexture("_BaseMap", m_BurnedGrass.Shared());
    // Stopping only the emission lets flames already in the air die out naturally.
    if (engine::ParticleSystem* fire = m_BurnEffect.Get()) fire->SetRate(0);
}

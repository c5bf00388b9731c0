#include "engine/render/light.h"

#include "engine/content/templates.h"
#include "engine/render/render_system.h"
#include "engine/scene/object.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(Light)
ENGINE_REGISTER_COMPONENT(Atmosphere)

void Light::Describe(Fields<Light>& fields) {
    fields.Add("m_Color", &Light::m_Color);
    fields.Add("m_Intensity", &Light::m_Intensity);
    fields.Add("m_Shadows", &Light::m_Shadows);
    fields.Add("m_ShadowStrength", &Light::m_ShadowStrength);
}

void Light::Apply(Environment& environment) const {
    environment.sunDirection = GetTransform().Forward();
    environment.sunColor = m_Color;
    environment.sunIntensity = m_Intensity;
    environment.shadowStrength = m_Shadows ? m_ShadowStrength : 0.0f;
}

void Light::OnActivate() { RenderSystem::Of(World::Current()).Add(*this); }
void Light::OnDeactivate() { RenderSystem::Of(World::Current()).Remove(*this); }

void Atmosphere::Describe(Fields<Atmosphere>& fields) {
    fields.Add("m_AmbientSky", &Atmosphere::m_AmbientSky);
    fields.Add("m_AmbientGround", &Atmosphere::m_AmbientGround);
    fields.Add("m_Fog", &Atmosphere::m_Fog);
    fields.Add("m_FogColor", &Atmosphere::m_FogColor);
    fields.Add("m_FogStart", &Atmosphere::m_FogStart);
    fields.Add("m_FogEnd", &Atmosphere::m_FogEnd);
    fields.Add("m_SkyTop", &Atmosphere::m_SkyTop);
    fields.Add("m_SkyHorizon", &Atmosphere::m_SkyHorizon);
    fields.Add("m_SkyBottom", &Atmosphere::m_SkyBottom);
    fields.Add("m_ShadowDistance", &Atmosphere::m_ShadowDistance);
}

void Atmosphere::Apply(Environment& environment) const {
    environment.ambientSky = m_AmbientSky;
    environment.ambientGround = m_AmbientGround;
    environment.fog = m_Fog;
    environment.fogColor = m_FogColor;
    environment.fogStart = m_FogStart;
    environment.fogEnd = m_FogEnd;
    environment.skyTop = m_SkyTop;
    environment.skyHorizon = m_SkyHorizon;
    environment.skyBottom = m_SkyBottom;
    environment.shadowDistance = m_ShadowDistance;
}

void Atmosphere::SetFog(const Color& color, float start, float end) {
    m_FogColor = color;
    m_FogStart = start;
    m_FogEnd = end;
}

void Atmosphere::OnActivate() { RenderSystem::Of(World::Current()).Add(*this); }
void Atmosphere::OnDeactivate() { RenderSystem::Of(World::Current()).Remove(*this); }

}  // namespace engine

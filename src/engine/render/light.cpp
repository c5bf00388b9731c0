/*
 * Two scene components, Light and Atmosphere, copy their settings into the Environment. Each adds
 * itself to the current world's RenderSystem when activated and removes itself when deactivated.
 * Settings come in through ReadSettings, and Apply writes them out. The two Apply methods fill
 * separate fields, so their order does not matter.
 */
#include "engine/render/light.h"

#include "engine/content/templates.h"
#include "engine/render/render_system.h"
#include "engine/scene/object.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(Light)
ENGINE_REGISTER_COMPONENT(Atmosphere)

namespace {

// Reads straight into the live component and reports success only if the context counted no
// errors. The origin goes into the context to tell where the data came from.
template <typename T>
bool ReadInto(T& component, const Json& fields, const std::string& origin) {
    ReadContext context;
    context.origin = origin;
    ReadStruct(fields, component, context);
    return context.errors == 0;
}

// Alpha is left alone and nothing is clamped: (0.5, 0.4, 0.2) scaled by 2 gives (1.0, 0.8, 0.4).
Color Scaled(const Color& color, float factor) {
    return Color(color.r * factor, color.g * factor, color.b * factor, color.a);
}

}  // namespace

void Light::Describe(Fields<Light>& fields) {
    fields.Add("m_Color", &Light::m_Color);
    fields.Add("m_Intensity", &Light::m_Intensity);
    fields.Add("m_Shadows", &Light::m_Shadows);
    fields.Add("m_ShadowStrength", &Light::m_ShadowStrength);
}

// Overwrites the sun fields rather than adding to them, so when several lights are applied to one
// environment, the last one stands. Colour and intensity are handed over separately, not
// multiplied.
void Light::Apply(Environment& environment) const {
    environment.sunDirection = GetTransform().Forward();
    environment.sunColor = m_Color;
    environment.sunIntensity = m_Intensity;
    // Shadows that are switched off are passed on as strength 0, as the environment gets no
    // separate flag from here.
    environment.shadowStrength = m_Shadows ? m_ShadowStrength : 0.0f;
}

bool Light::ReadSettings(const Json& fields, const std::string& origin) { return ReadInto(*this, fields, origin); }

// Both hooks look up the current world anew, so the same world must be current in each for Remove
// to reach the system that Add used.
void Light::OnActivate() { RenderSystem::Of(World::Current()).Add(*this); }
void Light::OnDeactivate() { RenderSystem::Of(World::Current()).Remove(*this); }

void Atmosphere::Describe(Fields<Atmosphere>& fields) {
    fields.Add("m_AmbientSky", &Atmosphere::m_AmbientSky);
    fields.Add("m_AmbientGround", &Atmosphere::m_AmbientGround);
    fields.Add("m_AmbientIntensity", &Atmosphere::m_AmbientIntensity);
    fields.Add("m_Fog", &Atmosphere::m_Fog);
    fields.Add("m_FogColor", &Atmosphere::m_FogColor);
    fields.Add("m_FogStart", &Atmosphere::m_FogStart);
    fields.Add("m_FogEnd", &Atmosphere::m_FogEnd);
    fields.Add("m_SkyTop", &Atmosphere::m_SkyTop);
    fields.Add("m_SkyHorizon", &Atmosphere::m_SkyHorizon);
    fields.Add("m_SkyBottom", &Atmosphere::m_SkyBottom);
    fields.Add("m_ShadowDistance", &Atmosphere::m_ShadowDistance);
    fields.Add("m_Overlay", &Atmosphere::m_Overlay);
    fields.Add("m_OverlayBlend", &Atmosphere::m_OverlayBlend);
}

// The stored colours are never changed; the overlay is mixed in afresh on each call, so it can
// fade in and out without losing them. Fog and the three sky colours get the same blend, which
// keeps them in tune with each other, while the ambient light is only scaled by its intensity.
void Atmosphere::Apply(Environment& environment) const {
    environment.ambientSky = Scaled(m_AmbientSky, m_AmbientIntensity);
    environment.ambientGround = Scaled(m_AmbientGround, m_AmbientIntensity);
    environment.fog = m_Fog;
    environment.fogColor = Lerp(m_FogColor, m_Overlay, m_OverlayBlend);
    environment.fogStart = m_FogStart;
    environment.fogEnd = m_FogEnd;
    environment.skyTop = Lerp(m_SkyTop, m_Overlay, m_OverlayBlend);
    environment.skyHorizon = Lerp(m_SkyHorizon, m_Overlay, m_OverlayBlend);
    environment.skyBottom = Lerp(m_SkyBottom, m_Overlay, m_OverlayBlend);
    environment.shadowDistance = m_ShadowDistance;
}

bool Atmosphere::ReadSettings(const Json& fields, const std::string& origin) { return ReadInto(*this, fields, origin); }

// Only stores the values, which show up in the environment at the next Apply. The blend is not
// clamped here; 0 stands for no overlay and 1 for the overlay colour alone.
void Atmosphere::SetOverlay(const Color& color, float blend) {
    m_Overlay = color;
    m_OverlayBlend = blend;
}

void Atmosphere::OnActivate() { RenderSystem::Of(World::Current()).Add(*this); }
void Atmosphere::OnDeactivate() { RenderSystem::Of(World::Current()).Remove(*this); }

}  // namespace engine

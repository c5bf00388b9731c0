// The sun and the air of a stage. The sun shines along its object's forward;
// an Atmosphere gives the ambient light, the fog and the sky. The first active
// of each is used; without them the draw list's defaults stand. Both can take
// new settings at run time, from code or from the same JSON fields a scene
// gives them (a zone's day or night).
#pragma once

#include <string>

#include "engine/base/json.h"
#include "engine/content/fields.h"
#include "engine/render/draw_list.h"
#include "engine/scene/component.h"

namespace engine {

class Light : public Component {
    ENGINE_COMPONENT(Light)
public:
    static void Describe(Fields<Light>& fields);

    const Color& GetColor() const { return m_Color; }
    void SetColor(const Color& color) { m_Color = color; }
    float Intensity() const { return m_Intensity; }
    void SetIntensity(float intensity) { m_Intensity = intensity; }
    void Apply(Environment& environment) const;
    // Authored fields from JSON, as a scene gives them; `origin` names the
    // source in errors. False (with errors logged) leaves valid fields read.
    bool ReadSettings(const Json& fields, const std::string& origin);

private:
    void OnActivate() override;
    void OnDeactivate() override;

    Color m_Color{1.0f, 0.92f, 0.78f, 1};
    float m_Intensity = 1;
    bool m_Shadows = true;
    float m_ShadowStrength = 0.85f;
};

class Atmosphere : public Component {
    ENGINE_COMPONENT(Atmosphere)
public:
    static void Describe(Fields<Atmosphere>& fields);

    void Apply(Environment& environment) const;
    bool ReadSettings(const Json& fields, const std::string& origin);
    // Scales both ambient colours (1 leaves them as they are).
    void SetAmbientIntensity(float intensity) { m_AmbientIntensity = intensity; }
    float AmbientIntensity() const { return m_AmbientIntensity; }
    // Tints the sky and the fog toward `color` by `blend` (0 leaves them, 1
    // paints them), so the fog keeps matching the horizon behind it.
    void SetOverlay(const Color& color, float blend);

private:
    void OnActivate() override;
    void OnDeactivate() override;

    Color m_AmbientSky{0.50f, 0.58f, 0.72f, 1};
    Color m_AmbientGround{0.34f, 0.31f, 0.30f, 1};
    float m_AmbientIntensity = 1;
    bool m_Fog = true;
    Color m_FogColor{0.78f, 0.86f, 0.92f, 1};
    float m_FogStart = 40;
    float m_FogEnd = 220;
    Color m_SkyTop{0.33f, 0.58f, 0.90f, 1};
    Color m_SkyHorizon{0.78f, 0.86f, 0.92f, 1};
    Color m_SkyBottom{0.62f, 0.66f, 0.70f, 1};
    float m_ShadowDistance = 60;
    Color m_Overlay{1, 1, 1, 1};
    float m_OverlayBlend = 0;
};

}  // namespace engine

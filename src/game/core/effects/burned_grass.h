// A grass patch that fire bullets set alight: it burns for a few seconds,
// once, and then shows its burned texture for good. It switches itself off
// when made, and Burn switches it on for the time of the fire.
#pragma once

#include <memory>

#include "engine/content/assets.h"
#include "engine/content/fields.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class MeshRenderer;
class ParticleSystem;
class Texture;
}  // namespace engine

class cBurnedGrass : public engine::Component {
    ENGINE_COMPONENT(cBurnedGrass)
public:
    static void Describe(engine::Fields<cBurnedGrass>& fields);

    void Burn();
    bool IsBurning() const { return Enabled() && m_Timer > 0; }

    engine::Ref<engine::MeshRenderer> m_MeshRenderer;
    engine::Asset<engine::Texture> m_BurnedGrass;
    engine::Ref<engine::ParticleSystem> m_BurnEffect;
    float m_Timer = 3;  // seconds of burning left

private:
    void OnCreate() override { SetEnabled(false); }
    void OnFrame() override;

    static constexpr float kFireRate = 20;  // particles a second while burning
};

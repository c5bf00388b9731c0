// The count-up shown between a won level and its results when bullets of
// the ammunition limit are left: the bullet count runs down while the cash
// they are worth runs up, in step with the game's end-of-level timer, with
// a stream of bullets whose rate follows the count. It only displays; the
// results page pays.
#pragma once

#include "engine/base/curve.h"
#include "engine/base/math.h"
#include "engine/content/fields.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "game/ui/pages/page_interfaces.h"

namespace engine {
class ParticleSystem;
class Text;
}  // namespace engine
class cTransformAutoScale;

class cAmmoLimitCounter : public engine::Component, public IShowUI {
    ENGINE_COMPONENT(cAmmoLimitCounter)
public:
    static void Describe(engine::Fields<cAmmoLimitCounter>& fields);

    void OnStartShowing() override;
    void OnHide() override;

    // The count's progress 0..1 for the game's end timer `timer` (s left),
    // the page's own delay and the level-complete delay.
    static float Progress(float timer, float countUpDelay, float levelCompleteDelay);
    // The full-strength particle rate for a number of bullets.
    static int MaxParticlesFor(int ammoLeft, int maxBullets, engine::IVec2 minMax);

    engine::Ref<engine::Text> m_CashText, m_AmmoLimitText;
    engine::Ref<cTransformAutoScale> m_AutoScaleAmmoAnimation, m_AutoScaleCashAnimation;
    engine::Ref<engine::ParticleSystem> m_BulletsFX;
    int m_MaxBullets = 200;
    engine::IVec2 m_MinMaxParticles{20, 80};
    engine::Curve m_ParticlesOverTime;
    int m_AmmoLeft = 0;
    int m_CashForAmmo = 0;
    int m_MaxParticles = 0;
    float m_Delay = 0;  // s

private:
    void OnFrame() override;
    void SetPulses(bool enabled);
    void SetRate(float rate);
};

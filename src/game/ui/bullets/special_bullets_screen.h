// The page before some levels that offers three of the five special
// bullets, each on a button whose reel rolls and stops on the offer, one
// after another. A video for one equips it for the level and starts play;
// a tap outside the buttons starts without one.
#pragma once

#include <array>
#include <string>

#include "engine/content/fields.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "game/common/special_bullet.h"
#include "game/core/random/shuffle_bag.h"
#include "game/ui/pages/page_interfaces.h"

namespace engine {
class Button;
}
class cSpecialBulletsSpinner;
class cTransformAutoPositionUI;

class cSpecialBulletsScreen : public engine::Component, public IAwake, public IShowUI {
    ENGINE_COMPONENT(cSpecialBulletsScreen)
public:
    using eSpecialBullet = Enums::eSpecialBullet;
    static void Describe(engine::Fields<cSpecialBulletsScreen>& fields);
    static inline engine::Ref<cSpecialBulletsScreen> Instance;

    void OnAwake() override;
    void OnStartShowing() override;
    void OnHide() override {}

    // The bullet kind the player fires (an eObjectType), -1 for none.
    int GetBulletType() const;
    eSpecialBullet GetSelection() const { return m_SelectedBullet; }
    void ResetSelection() { m_SelectedBullet = eSpecialBullet::NOT_SET; }
    eSpecialBullet GetSelectionOption(int i) const;
    std::string GetBulletSprite() const { return GetBulletSprite(m_SelectedBullet); }
    std::string GetBulletSprite(eSpecialBullet type) const;
    void ButtonPressed(eSpecialBullet type);
    void StartShine();

    engine::Ref<engine::Button> m_ButtonFire, m_ButtonFast, m_ButtonIce, m_ButtonElectric, m_ButtonExplosive;
    engine::Ref<cSpecialBulletsSpinner> m_FireSpinner, m_FastSpinner, m_IceSpinner, m_ElectricSpinner,
        m_ExplosiveSpinner;
    engine::Ref<cTransformAutoPositionUI> m_FireShine, m_FastShine, m_IceShine, m_ElectricShine, m_ExplosiveShine;
    std::string m_FireBulletIcon, m_FastBulletIcon, m_IceBulletIcon, m_ElectricBulletIcon, m_ExplosiveBulletIcon;
    cShuffleBag<eSpecialBullet> m_RandomBullet;
    std::array<eSpecialBullet, 3> m_SelectionAvailable{eSpecialBullet::NOT_SET, eSpecialBullet::NOT_SET,
                                                       eSpecialBullet::NOT_SET};
    std::array<engine::Ref<cTransformAutoPositionUI>, 3> m_ShineEffect;
    eSpecialBullet m_SelectedBullet = eSpecialBullet::NOT_SET;

private:
    engine::Button* ButtonOf(eSpecialBullet type) const;
    cSpecialBulletsSpinner* SpinnerOf(eSpecialBullet type) const;
    cTransformAutoPositionUI* ShineOf(eSpecialBullet type) const;
    void OnDestroy() override;
};

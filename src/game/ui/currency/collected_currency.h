// One flying currency icon: it grows in, bursts out a little, flies to its
// target along curves and credits its share of the amount on arrival.
#pragma once

#include <string>
#include <vector>

#include "engine/base/curve.h"
#include "engine/base/math.h"
#include "engine/content/fields.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "game/common/currency.h"

namespace engine {
class Image;
class RectTransform;
}  // namespace engine
class cCollectedCurrencyTarget;

class cCollectedCurrency : public engine::Component {
    ENGINE_COMPONENT(cCollectedCurrency)
public:
    static constexpr float MAX_DELAY_TIME = 0.15f;

    struct cSizeSetup {
        static void Describe(engine::Fields<cSizeSetup>& fields);
        Enums::eCurrency m_Type = Enums::eCurrency::XP;
        engine::Vec2 m_Size{64, 64};
        engine::Vec3 m_Scale{1, 1, 1};
    };

    static void Describe(engine::Fields<cCollectedCurrency>& fields);

    void Initialise(Enums::eCurrency type, cCollectedCurrencyTarget* target, const std::string& sprite, int value,
                    engine::Vec3 position, bool useDelay);
    const cSizeSetup& GetSetup(Enums::eCurrency type) const;
    // Lets the icon land now, crediting its share; used before the game
    // saves on going to the background or closing.
    void ArriveNow();

    Enums::eCurrency CurrencyType() const { return m_Type; }
    int Value() const { return m_Value; }
    float Timer() const { return m_Timer; }
    float Delay() const { return m_Delay; }

    std::vector<cSizeSetup> m_Setup;
    engine::Curve m_ScaleCurve, m_ProgressCurve, m_ExplosionCurve, m_AlphaCurve;

private:
    void OnCreate() override;
    void OnFrame() override;
    void Arrive();

    Enums::eCurrency m_Type = Enums::eCurrency::XP;
    int m_Value = 0;
    engine::Ref<engine::Image> m_Icon;
    engine::Ref<engine::RectTransform> m_Transform;
    engine::Ref<cCollectedCurrencyTarget> m_TargetData;
    engine::Vec3 m_SourcePosition{0, 0, 0};
    engine::Vec3 m_ExplosionOffset{0, 0, 0};
    engine::Vec3 m_InitialScale{1, 1, 1};
    float m_Timer = 0;
    float m_Delay = 0;
    float m_MaxDelay = 0;
    float m_SpeedVariation = 0;
};

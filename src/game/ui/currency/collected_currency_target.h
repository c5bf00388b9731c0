// A button or item that flying currency icons collect into. It registers with
// the icon pool when its page initialises and bumps each time an icon lands.
#pragma once

#include "engine/base/curve.h"
#include "engine/base/math.h"
#include "engine/content/enum_info.h"
#include "engine/content/fields.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "game/common/currency.h"
#include "game/ui/pages/page_interfaces.h"

namespace engine {
class RectTransform;
}

class cCollectedCurrencyTarget : public engine::Component, public IAwake {
    ENGINE_COMPONENT(cCollectedCurrencyTarget)
public:
    ENGINE_NESTED_ENUM(eTarget, XP_BUTTON_MAP = 0, XP_BUTTON_BOTTOM_MENU = 1, LEAGUE_BUTTON_MAP = 2,
                       LEAGUE_BUTTON_BOTTOM_MENU = 3, DIORAMA_ITEM = 4)

    // The scale bump played on each arrival: fast up, slower down.
    struct cReactionAnimation {
        static void Describe(engine::Fields<cReactionAnimation>& fields);
        static constexpr float MAX_TIME = 0.2f;
        static constexpr float HALF_TIME = 0.1f;

        void Execute();
        void ProcessUpdate(float dt);

        bool m_UseAnimation = true;
        engine::Ref<engine::RectTransform> m_Image;  // what bumps; defaults to the target's own rect
        engine::Vec3 m_DefaultScale{1, 1, 1};
        float m_Timer = 0;
        float m_ScaleOffset = 0.25f;
        engine::Curve m_ScaleCurve;
        bool m_Enabled = false;
    };

    struct cData {
        static void Describe(engine::Fields<cData>& fields);
        eTarget m_Type = eTarget::XP_BUTTON_MAP;
        Enums::eCurrency m_Currency = Enums::eCurrency::XP;  // informative
        engine::Ref<engine::RectTransform> m_Target;         // where icons fly; defaults to the own rect
        cReactionAnimation m_Animation;
    };

    static void Describe(engine::Fields<cCollectedCurrencyTarget>& fields);

    void OnAwake() override;  // registers with the icon pool
    cData m_Data;

private:
    void OnCreate() override;
    void OnFrame() override;
};

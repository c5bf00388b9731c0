// The tap-timing multiplier of the results page: a pointer swings over five
// slots, each with a cash multiplier; the slot under it lights up and names
// what a video would pay. The results page stops it when the offer is
// pressed and pays with the slot where it stopped.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/base/curve.h"
#include "engine/base/math.h"
#include "engine/content/fields.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class RectTransform;
class Text;
class Transform;
}  // namespace engine

class cResultsRvMinigame : public engine::Component {
    ENGINE_COMPONENT(cResultsRvMinigame)
public:
    static void Describe(engine::Fields<cResultsRvMinigame>& fields);

    void Initialise(int cashAmount);
    int GetCashMultiplier() const { return m_MultiplierSelected; }
    void Stop() { SetEnabled(false); }
    // The slot areas (start, end) in pointer units for `count` slots.
    static std::vector<engine::Vec2> Areas(size_t count, float width);
    // Moves the pointer cycle on by `dt` and applies it.
    void Step(float dt);

    engine::Vec2 m_MinMaxScale{1, 1.2f};
    float m_Speed = 0.5f;  // cycles a second
    engine::Curve m_Animation;
    float m_BulletScaleAreaWidth = 0.2f;
    engine::Curve m_AreaAnimation;
    engine::Ref<engine::Text> m_ClaimText, m_AmountText;
    engine::Ref<engine::Transform> m_PointerTransform;
    std::vector<engine::Ref<engine::RectTransform>> m_Bullets;
    std::vector<engine::Ref<engine::Text>> m_BulletText;
    engine::Color m_SelectedTextColor{1, 1, 1, 1}, m_DefaultTextColor{1, 1, 1, 1};
    std::vector<engine::Vec2> m_BulletScaleAreas;
    std::vector<int> m_ClaimMultipliers{2, 3, 5, 3, 2};
    std::array<std::string, 5> m_RewardText;
    int m_BaseCash = 0;
    int m_MultiplierSelected = 0;
    float m_Timer = 0;

private:
    void OnCreate() override;
    void OnFrame() override;

    bool m_Initialised = false;
};

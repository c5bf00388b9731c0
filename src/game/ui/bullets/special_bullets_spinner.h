// The reel inside a special-bullet button: three icon slots roll past,
// slowing along a curve, and the offered bullet is put on the reel two
// slots before the end so that it comes to rest in the middle. Starts when
// its button is shown; the third reel to stop starts the page's shines.
#pragma once

#include <array>

#include "engine/base/curve.h"
#include "engine/content/fields.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "game/common/special_bullet.h"
#include "game/core/random/shuffle_bag.h"

namespace engine {
class Image;
class Object;
class RectTransform;
}  // namespace engine
class cTransformAutoScale;

class cSpecialBulletsSpinner : public engine::Component {
    ENGINE_COMPONENT(cSpecialBulletsSpinner)
public:
    static void Describe(engine::Fields<cSpecialBulletsSpinner>& fields);

    void SetSelectionIndex(int index) { m_SelectionIndex = index; }
    void AssignIcon(engine::Image* image);
    bool IsRolling() const { return m_RotationsLeft != 0; }
    // The multiple of `pitch` nearest `value`, halves to the even one.
    static float Snap(float value, float pitch);

    bool m_SpinHorizontally = false;
    int m_Rotations = 22;
    float m_Speed = 10;  // icon steps a second
    engine::Curve m_DistanceCurve;
    std::array<engine::Ref<engine::RectTransform>, 3> m_IconRects;
    std::array<engine::Ref<engine::Image>, 3> m_Icons;
    engine::Ref<engine::Object> m_Background, m_EquipText, m_TitleText;
    engine::Ref<cTransformAutoScale> m_IconScaleAnim;
    int m_SelectionIndex = 0;
    bool m_SelectionPlaced = false;
    float m_IconSize = 0;
    float m_RotationsLeft = 0;
    float m_DistanceLeft = 0;
    cShuffleBag<Enums::eSpecialBullet> m_RandomIcon;

private:
    void OnCreate() override;
    void OnActivate() override;
    void OnFrame() override;
    void Roll(float step);
    void Stopped();

    bool m_StopShown = false;
};

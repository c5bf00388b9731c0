/*
 * Rolls three icon slots past a window and brings them to rest with the offered bullet in the
 * middle. OnActivate places the slots and sets the distance to travel from the selection index,
 * which the page must have set by then. OnFrame turns the time left into a distance left through
 * the curve and hands the difference to Roll. Roll wraps a slot that leaves the far side and has
 * AssignIcon give it a new icon, chosen by the distance left. At zero, Stopped shows the result
 * once and the slots are snapped into place.
 */
#include "game/ui/bullets/special_bullets_spinner.h"
#include "game/common/curve_field.h"

#include <algorithm>
#include <cmath>

#include "engine/base/random.h"
#include "engine/canvas/image.h"
#include "engine/canvas/rect_transform.h"
#include "engine/content/templates.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"
#include "engine/scene/transform.h"
#include "game/core/audio/audio_manager.h"
#include "game/ui/animators/transform_auto_scale.h"
#include "game/ui/bullets/special_bullets_screen.h"
#include "game/ui/hud/hud_helpers.h"

ENGINE_REGISTER_COMPONENT(cSpecialBulletsSpinner)

using eSpecialBullet = Enums::eSpecialBullet;
using Sound = cAudioManager::Sound;

namespace {
constexpr float kSlotGap = 64;  // reference pixels between two icons on the reel

std::string SpriteOf(eSpecialBullet bullet) {
    const cSpecialBulletsScreen* page = cSpecialBulletsScreen::Instance.Get();
    return page ? page->GetBulletSprite(bullet) : std::string{};
}
}  // namespace

void cSpecialBulletsSpinner::Describe(engine::Fields<cSpecialBulletsSpinner>& fields) {
    using S = cSpecialBulletsSpinner;
    fields.Add("m_SpinHorizontally", &S::m_SpinHorizontally);
    fields.Add("m_Rotations", &S::m_Rotations);
    fields.Add("m_Speed", &S::m_Speed);
    fields.Add("m_DistanceCurve", &S::m_DistanceCurve);
    fields.Add("m_IconRects", &S::m_IconRects).Required();
    fields.Add("m_Icons", &S::m_Icons).Required();
    fields.Add("m_Background", &S::m_Background);
    fields.Add("m_EquipText", &S::m_EquipText);
    fields.Add("m_TitleText", &S::m_TitleText);
    fields.Add("m_IconScaleAnim", &S::m_IconScaleAnim);
}

float cSpecialBulletsSpinner::Snap(float value, float pitch) {
    if (pitch <= 0) return value;
    // With a pitch of 164, 230 is 1.4 pitches and snaps to 164, while 82 is exactly half a pitch
    // and goes to 0.
    return std::nearbyint(value / pitch) * pitch;  // the default rounding mode sends halves to even
}

void cSpecialBulletsSpinner::OnCreate() {
    m_RandomIcon.Clear();
    // Counts on the five bullet kinds having the values 0 to 4, as does the random pick in
    // OnActivate.
    for (int i = 0; i < 5; ++i) m_RandomIcon.Add(eSpecialBullet(i));
}

void cSpecialBulletsSpinner::OnActivate() {
    engine::RectTransform* first = m_IconRects[0].Get();
    const engine::Vec2 size = first ? first->Size() : engine::Vec2{0, 0};
    // The pitch from one slot to the next: an icon 100 wide gives 164. All distances below are
    // multiples of it.
    m_IconSize = (m_SpinHorizontally ? size.x : size.y) + kSlotGap;
    for (size_t i = 0; i < 3; ++i) {
        // Slots 0, 1 and 2 start at -1, 0 and +1 pitch, with the sign turned round on the vertical
        // axis.
        const float offset = m_IconSize * (float(i) - 1);
        if (engine::RectTransform* slot = m_IconRects[i].Get())
            slot->SetAnchoredPosition(m_SpinHorizontally ? engine::Vec2{offset, 0} : engine::Vec2{0, -offset});
        if (engine::Image* icon = m_Icons[i].Get())
            icon->SetOverrideSprite(SpriteOf(eSpecialBullet(engine::random::Range(0, 5))));
    }
    m_SelectionPlaced = false;
    // Each index adds two steps, so reels with equal settings stop in turn: 22, 24 and 26 steps
    // take 2.2, 2.4 and 2.6 s at speed 10.
    m_RotationsLeft = float(m_Rotations + 2 * m_SelectionIndex);
    m_DistanceLeft = m_IconSize * m_RotationsLeft;
    m_StopShown = false;
    hud::SetActive(m_Background, false);
    hud::SetActive(m_EquipText, false);
    hud::SetActive(m_TitleText, false);
    if (cTransformAutoScale* pulse = m_IconScaleAnim.Get()) {
        pulse->SetEnabled(false);
        // The pulse may have been switched off in mid-swing, so the scale is put back by hand.
        pulse->GetTransform().SetLocalScale({1, 1, 1});
    }
}

void cSpecialBulletsSpinner::OnFrame() {
    const float steps = float(m_Rotations + 2 * m_SelectionIndex);
    // Also guards the division by steps below.
    if (steps <= 0) return;
    m_RotationsLeft = std::max(0.0f, m_RotationsLeft - engine::Time::Delta() * m_Speed);
    // The curve gives the share of the distance still left, so it has to fall from 1 to 0 for a
    // full forward roll. Halfway through 22 steps it is read at 0.5; a value of 0.25 there leaves
    // 5.5 pitches.
    const float distance = m_IconSize * steps * m_DistanceCurve.Evaluate(1 - m_RotationsLeft / steps);
    const float step = m_DistanceLeft - distance;
    // Stored before Roll, because AssignIcon judges by the distance left after this step.
    m_DistanceLeft = distance;
    if (m_RotationsLeft != 0) {
        Roll(step);
        return;
    }
    // The last step is not rolled; the snap below covers it, which works while less than half a
    // pitch is missing. Snapping repeats each frame, Stopped does not.
    if (!m_StopShown) Stopped();
    for (auto& ref : m_IconRects) {
        engine::RectTransform* slot = ref.Get();
        if (!slot) continue;
        const engine::Vec2 at = slot->AnchoredPosition();
        slot->SetAnchoredPosition(m_SpinHorizontally ? engine::Vec2{Snap(at.x, m_IconSize), 0}
                                                     : engine::Vec2{0, Snap(at.y, m_IconSize)});
    }
}

void cSpecialBulletsSpinner::Roll(float step) {
    for (size_t i = 0; i < 3; ++i) {
        engine::RectTransform* slot = m_IconRects[i].Get();
        if (!slot) continue;
        engine::Vec2 at = slot->AnchoredPosition();
        bool wrapped = false;
        if (m_SpinHorizontally) {
            at.x += step;
            wrapped = at.x > m_IconSize;
            // Three slots span three pitches, so a wrapped slot goes to the back of the row. With
            // a pitch of 164, a slot at 170 moves to -322, two pitches before the middle and 6 on.
            if (wrapped) at.x -= 3 * m_IconSize;
        } else {
            at.y -= step;
            wrapped = at.y < -m_IconSize;
            if (wrapped) at.y += 3 * m_IconSize;
        }
        slot->SetAnchoredPosition(at);
        if (!wrapped) continue;
        AssignIcon(m_Icons[i].Get());
        sfx::Play(Sound::AMMO_LOTTERY_CLICK);
    }
}

void cSpecialBulletsSpinner::Stopped() {
    m_StopShown = true;
    sfx::Play(Sound::AMMO_LOTTERY_SELECTION);
    hud::SetActive(m_Background, true);
    hud::SetActive(m_EquipText, true);
    hud::SetActive(m_TitleText, true);
    hud::SetEnabled(m_IconScaleAnim, true);
    // Index 2 has the longest roll, so with equal settings the other reels are at rest by now.
    if (m_SelectionIndex == 2)
        if (cSpecialBulletsScreen* page = cSpecialBulletsScreen::Instance.Get()) page->StartShine();
}

void cSpecialBulletsSpinner::AssignIcon(engine::Image* image) {
    if (!image) return;
    const cSpecialBulletsScreen* page = cSpecialBulletsScreen::Instance.Get();
    const eSpecialBullet offer = page ? page->GetSelectionOption(m_SelectionIndex) : eSpecialBullet::NOT_SET;
    const float d = m_DistanceLeft, p = m_IconSize;
    eSpecialBullet shown;
    // Wraps come one pitch apart, so the last three happen with just under 3, 2 and 1 pitches left
    // and fill the slots seen at rest. The middle one of these gets the offer.
    if (!m_SelectionPlaced && d < 2 * p) {
        // Two pitches before the end: this slot comes to rest in the middle.
        shown = offer;
        // Without this flag the last wrap, also under two pitches, would get the offer as well.
        m_SelectionPlaced = true;
    } else {
        shown = m_RandomIcon.GetNext(false);
        // Draws once more if a neighbour of the resting offer would show the same bullet.
        if (d < 3 * p && shown == offer) shown = m_RandomIcon.GetNext(false);
    }
    image->SetOverrideSprite(SpriteOf(shown));
}

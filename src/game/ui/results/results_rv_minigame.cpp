/*
 * Swings a pointer across a row of bullet slots and keeps the multiplier of the slot it last
 * entered, which the results page reads once a video is granted. OnCreate lays out the slots'
 * areas and Initialise sets the cash, prepares the reward texts and enables the component; the two
 * may come in either order. Each frame Step moves a looping timer and turns it through a curve
 * into one position, from which the angle, the selection, the texts and the highlight all follow.
 */
#include "game/ui/results/results_rv_minigame.h"
#include "game/common/curve_field.h"

#include <algorithm>

#include "engine/base/format.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/text.h"
#include "engine/content/templates.h"
#include "engine/scene/time.h"
#include "engine/scene/transform.h"
#include "game/core/localization/localization.h"

ENGINE_REGISTER_COMPONENT(cResultsRvMinigame)

void cResultsRvMinigame::Describe(engine::Fields<cResultsRvMinigame>& fields) {
    using M = cResultsRvMinigame;
    fields.Add("m_MinMaxScale", &M::m_MinMaxScale);
    fields.Add("m_Speed", &M::m_Speed);
    fields.Add("m_Animation", &M::m_Animation);
    fields.Add("m_BulletScaleAreaWidth", &M::m_BulletScaleAreaWidth);
    fields.Add("m_AreaAnimation", &M::m_AreaAnimation);
    fields.Add("m_ClaimText", &M::m_ClaimText).Required();
    fields.Add("m_AmountText", &M::m_AmountText).Required();
    fields.Add("m_PointerTransform", &M::m_PointerTransform).Required();
    fields.Add("m_Bullets", &M::m_Bullets);
    fields.Add("m_BulletText", &M::m_BulletText);
    fields.Add("m_SelectedTextColor", &M::m_SelectedTextColor);
    fields.Add("m_DefaultTextColor", &M::m_DefaultTextColor);
    fields.Add("m_ClaimMultipliers", &M::m_ClaimMultipliers);
}

// Centres the areas evenly from 0 to 1. Five slots of width 0.2 have centres 0.25 apart, so the
// second covers 0.15 to 0.35, and the outer ones reach 0.1 beyond the ends.
std::vector<engine::Vec2> cResultsRvMinigame::Areas(size_t count, float width) {
    std::vector<engine::Vec2> areas;
    // A single slot would divide by zero below.
    if (count < 2) return areas;  // the layout spreads slots from 0 to 1
    for (size_t i = 0; i < count; ++i) {
        const float centre = float(i) / float(count - 1);
        areas.push_back({centre - width / 2, centre + width / 2});
    }
    return areas;
}

// Idle until the results page initialises it, which may come first: the
// page sets it up before its own object is switched on.
void cResultsRvMinigame::OnCreate() {
    m_BulletScaleAreas = Areas(m_Bullets.size(), m_BulletScaleAreaWidth);
    // Without the flag this would switch off a minigame the page had already started.
    if (!m_Initialised) SetEnabled(false);
}

void cResultsRvMinigame::Initialise(int cashAmount) {
    m_Initialised = true;
    m_BaseCash = cashAmount;
    // Holds until the pointer first enters a slot, and matches the page's own default of 2.
    m_MultiplierSelected = 2;
    m_Timer = 0;
    for (size_t i = 0; i < m_RewardText.size(); ++i) {
        const int multiplier = i < m_ClaimMultipliers.size() ? m_ClaimMultipliers[i] : 1;
        // Formatted once here, so that Step only has to copy a finished text. The product is taken
        // in 64 bits because a large amount times the multiplier could overflow an int.
        m_RewardText[i] = engine::Format("<sprite name=\"cash\">{0:N0}", int64_t(cashAmount) * multiplier);
    }
    SetEnabled(true);
}

void cResultsRvMinigame::OnFrame() { Step(engine::Time::Delta()); }

void cResultsRvMinigame::Step(float dt) {
    float t = m_Timer + dt * m_Speed;
    // Keeps the remainder, so 1.03 goes on at 0.03 and the swing has no jump. One subtraction is
    // enough while a step covers less than a full round.
    if (t > 1) t -= 1;
    m_Timer = t;
    const float p = m_Animation.Evaluate(t);
    if (engine::Transform* pointer = m_PointerTransform.Get())
        pointer->SetLocalEulerAngles({0, 0, 16 * std::clamp(1 - p, 0.0f, 1.0f) - 8});
    // With a single bullet there are no areas, so the smaller size keeps the index valid.
    const size_t slots = std::min(m_Bullets.size(), m_BulletScaleAreas.size());
    for (size_t k = 0; k < slots; ++k) {
        const engine::Vec2 area = m_BulletScaleAreas[k];
        // The highlight of this slot, from the pointer's place within its area (0 at the start, 1
        // at the end). The width must not be zero, and the curve is also read outside 0 to 1 for
        // slots the pointer is not on.
        const float f = std::clamp(m_AreaAnimation.Evaluate((p - area.x) / (area.y - area.x)), 0.0f, 1.0f);
        // Open below and closed above, so where two areas meet only the lower slot is chosen.
        // Between areas nothing is selected anew and the last multiplier stays.
        if (area.x < p && p <= area.y && k < m_ClaimMultipliers.size()) {
            m_MultiplierSelected = m_ClaimMultipliers[k];
            if (engine::Text* claim = m_ClaimText.Get())
                claim->SetText(engine::Format(Localization::GetTranslation("Claim"), m_MultiplierSelected));
            if (engine::Text* amount = m_AmountText.Get(); amount && k < m_RewardText.size())
                amount->SetText(m_RewardText[k]);
        }
        if (k < m_BulletText.size())
            if (engine::Text* label = m_BulletText[k].Get())
                label->SetColor(engine::Lerp(m_DefaultTextColor, m_SelectedTextColor, f));
        if (engine::RectTransform* slot = m_Bullets[k].Get()) {
            // Runs from the x scale to the y scale: with 1 and 1.5, a highlight of 0.5 gives 1.25.
            const float scale = m_MinMaxScale.x + (m_MinMaxScale.y - m_MinMaxScale.x) * f;
            slot->GetTransform().SetLocalScale({scale, scale, scale});
        }
    }
}

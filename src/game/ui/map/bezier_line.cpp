/*
 * Lays the dots of the map's path and recycles them. Clear hides the dots and refills the stack of
 * free ones; DrawLine then walks from one end to the other, taking dots from that stack and
 * cloning the model once it is empty. Taken dots leave the stack, so several lines can be drawn
 * between two Clears.
 */
#include "game/ui/map/bezier_line.h"

#include <algorithm>
#include <cmath>

#include "engine/canvas/rect_transform.h"
#include "engine/content/templates.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "game/common/curve_field.h"
#include "game/ui/map/map_geometry.h"

ENGINE_REGISTER_COMPONENT(cBezierLine)

void cBezierLine::Describe(engine::Fields<cBezierLine>& fields) {
    fields.Add("m_LinePoint", &cBezierLine::m_LinePoint);
    fields.Add("m_StepMarker", &cBezierLine::m_StepMarker);
    fields.Add("m_Paths", &cBezierLine::m_Paths);
}

void cBezierLine::OnAwake() {
    // The flag is set only once a model exists, so an early call can be repeated, while a later
    // one cannot put the model on the stack twice.
    if (m_Awake || !m_LinePoint) return;
    m_Awake = true;
    m_AvailablePoints.push_back(m_LinePoint);
    m_AllPoints.push_back(m_LinePoint);
}

void cBezierLine::Clear() {
    // Rebuilt from the full list rather than appended to, or a dot still free would be stacked
    // twice and serve two places at once.
    m_AvailablePoints.clear();
    for (const auto& dot : m_AllPoints) {
        if (!dot) continue;
        dot->GetObject().SetActive(false);
        m_AvailablePoints.push_back(dot);
    }
}

int cBezierLine::ActiveDotCount() const {
    return int(std::count_if(m_AllPoints.begin(), m_AllPoints.end(),
                             [](const auto& dot) { return dot && dot->GetObject().ActiveSelf(); }));
}

// Drops destroyed dots as it pops. The caller must activate and place the result, which is null
// once the model is gone.
engine::RectTransform* cBezierLine::TakeDot() {
    while (!m_AvailablePoints.empty()) {
        engine::RectTransform* dot = m_AvailablePoints.back().Get();
        m_AvailablePoints.pop_back();
        if (dot) return dot;
    }
    engine::RectTransform* model = m_LinePoint.Get();
    if (!model) return nullptr;
    engine::Object& copy = engine::Instantiate(model->GetObject(), model->GetTransform().Parent());
    auto* dot = copy.GetComponent<engine::RectTransform>();
    m_AllPoints.emplace_back(dot);
    return dot;
}

void cBezierLine::DrawLine(engine::RectTransform* point01, engine::RectTransform* point02, int missionIndex) {
    engine::RectTransform* model = m_LinePoint.Get();
    if (!point01 || !point02 || !model || !model->ParentRect()) return;
    engine::RectTransform& space = *model->ParentRect();
    // Both ends in the dots' parent space, measured from its middle.
    auto toSpace = [&](engine::RectTransform& rect) {
        engine::Vec2 local;
        space.ScreenToLocal(map::ScreenPivot(rect), &local);
        return local - space.Rect().Center();
    };
    const engine::Vec2 S = toSpace(*point01);
    const engine::Vec2 F = toSpace(*point02);
    const engine::Vec2 D = F - S;
    // One step per 2 units of length: a line of 100 is walked in 50 steps.
    const int count = int(std::floor(glm::length(D) / 2));
    // The double remainder keeps the index in range for negatives too: -1 with 3 paths gives 2.
    const engine::Curve* curve =
        m_Paths.empty()
            ? nullptr
            : &m_Paths[size_t(((missionIndex % int(m_Paths.size())) + int(m_Paths.size())) % int(m_Paths.size()))];
    engine::Vec2 last{0, 0};  // from the parent's origin, not from S
    engine::Vec2 point = S;
    for (int i = 0; i <= count; ++i) {
        // A line under 2 pixels has one step at its start.
        const float t = count > 0 ? float(i) / float(count) : 0;
        const float e = curve ? curve->Evaluate(t) : t;
        // Only x follows the curve: from (0, 0) to (100, 200), t = 0.25 with a curve value of 0.5
        // gives (50, 50).
        point = {S.x + D.x * std::clamp(e, 0.f, 1.f), S.y + D.y * std::clamp(t, 0.f, 1.f)};
        if (i > 0 && i < count) {
            const engine::Vec2 away = point - last;
            // 900 is 30 squared, which spares a square root.
            if (glm::dot(away, away) > 900) {
                if (engine::RectTransform* dot = TakeDot()) {
                    dot->GetObject().SetActive(true);
                    dot->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
                    dot->SetAnchoredPosition(point);
                }
                last = point;
            }
        }
    }
    if (engine::RectTransform* step = m_StepMarker.Get()) {
        step->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        step->SetAnchoredPosition(point);
    }
}

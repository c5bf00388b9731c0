// The map's dotted path. Each line runs evenly upwards from one point to
// another while a curve gives its sideways course; a dot goes down every
// 30 pixels. Dots are pooled and kept for the life of the page.
#pragma once

#include <vector>

#include "engine/base/curve.h"
#include "engine/base/math.h"
#include "engine/content/fields.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "game/ui/pages/page_interfaces.h"

namespace engine {
class RectTransform;
}

class cBezierLine : public engine::Component, public IAwake {
    ENGINE_COMPONENT(cBezierLine)
public:
    static void Describe(engine::Fields<cBezierLine>& fields);

    void OnAwake() override;
    void Clear();
    void DrawLine(engine::RectTransform* point01, engine::RectTransform* point02, int missionIndex);
    int ActiveDotCount() const;

    engine::Ref<engine::RectTransform> m_LinePoint;
    std::vector<engine::Ref<engine::RectTransform>> m_AvailablePoints;  // a stack, top last
    std::vector<engine::Ref<engine::RectTransform>> m_AllPoints;
    engine::Ref<engine::RectTransform> m_MarkerStart;
    engine::Ref<engine::RectTransform> m_MarkerFinish;
    engine::Ref<engine::RectTransform> m_StepMarker;
    std::vector<engine::Curve> m_Paths;
    bool m_StepActive = false;

private:
    engine::RectTransform* TakeDot();
    bool m_Awake = false;
};

// The rain of medals on the ladder page while the climb plays: medals spawn
// at one point at a steady rate, slide in a straight line, and are parked for
// reuse once they pass the end point.
#pragma once

#include <deque>
#include <vector>

#include "engine/base/math.h"
#include "engine/content/fields.h"
#include "engine/content/templates.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class RectTransform;
}

// One falling medal; its picture turns to a random angle each time it is
// switched on.
class cHeadshotEventMedal : public engine::Component {
    ENGINE_COMPONENT(cHeadshotEventMedal)
public:
    static void Describe(engine::Fields<cHeadshotEventMedal>& fields);

    engine::RectTransform* Trans() const;

    engine::Ref<engine::RectTransform> mainTrans;
    engine::Ref<engine::RectTransform> iconTrans;

private:
    void OnActivate() override;
};

class cHeadshotEventMedalShower : public engine::Component {
    ENGINE_COMPONENT(cHeadshotEventMedalShower)
public:
    static void Describe(engine::Fields<cHeadshotEventMedalShower>& fields);

    void SetActive(bool active) { _showerActive = active; }
    bool IsShowerActive() const { return _showerActive; }
    // Advances the shower by one frame of dt seconds at engine time now.
    void ProcessShower(float now, float dt);

    size_t MovingCount() const { return _medals.size(); }
    size_t ParkedCount() const { return _disabledMedals.size(); }

    engine::Vec2 startPos{0, 0};
    engine::Vec2 endPos{0, 0};
    float speed = 2;            // units a second
    float spawnDelay = 0.025f;  // seconds
    engine::Ref<engine::RectTransform> medalsContainer;
    engine::TemplateRef medalPrefab;

private:
    void OnActivate() override;
    void OnDeactivate() override;
    void OnFrame() override;
    cHeadshotEventMedal* TakeMedal();

    bool _showerActive = false;
    float _nextSpawnTime = 0;
    std::vector<engine::Ref<cHeadshotEventMedal>> _medals;
    std::deque<engine::Ref<cHeadshotEventMedal>> _disabledMedals;
};

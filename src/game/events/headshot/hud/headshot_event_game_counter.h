// The HUD's count of event medals during a level. Each new medal slides the
// old number out and the new one in, one at a time from a queue; every
// hundredth medal flashes the number with a sound.
#pragma once

#include <deque>

#include "engine/base/math.h"
#include "engine/content/fields.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/tween/tween.h"

namespace engine {
class Text;
}

class cHeadshotEventGameCounter : public engine::Component {
    ENGINE_COMPONENT(cHeadshotEventGameCounter)
public:
    static void Describe(engine::Fields<cHeadshotEventGameCounter>& fields);

    void AddHeadshot(int count);
    int ShownCount() const { return _headshotsCount; }
    size_t QueuedCount() const { return _headshotQueue.size(); }
    bool IsAnimating() const { return _seq.IsActive(); }

    engine::Ref<engine::Text> counter;
    engine::Ref<engine::Text> animCounter;
    engine::Vec2 hidePos{0, 0};
    engine::Vec2 staticPos{0, 0};
    engine::Vec2 showPos{0, 0};
    float animMoveDuration = 0.25f;  // seconds
    float colorDuration = 0.1f;      // seconds a flash step
    engine::Color fromColor{1, 0, 0, 1};
    engine::Color toColor{1, 1, 1, 1};
    int milestoneSize = 100;

private:
    void OnActivate() override;
    void OnDeactivate() override;
    void TryAnimate();

    std::deque<int> _headshotQueue;
    engine::Sequence _seq;
    int _headshotsCount = 0;
};

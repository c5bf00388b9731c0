#include "game/events/headshot/hud/headshot_event_game_counter.h"

#include "engine/canvas/text.h"
#include "engine/content/templates.h"

ENGINE_REGISTER_COMPONENT(cHeadshotEventGameCounter)

using C = cHeadshotEventGameCounter;

void cHeadshotEventGameCounter::Describe(engine::Fields<cHeadshotEventGameCounter>& fields) {
    fields.Add("counter", &C::counter).Required();
    fields.Add("animCounter", &C::animCounter).Required();
    fields.Add("hidePos", &C::hidePos);
    fields.Add("staticPos", &C::staticPos);
    fields.Add("showPos", &C::showPos);
    fields.Add("animMoveDuration", &C::animMoveDuration);
    fields.Add("colorDuration", &C::colorDuration);
    fields.Add("fromColor", &C::fromColor);
    fields.Add("toColor", &C::toColor);
    fields.Add("milestoneSize", &C::milestoneSize);
}

void cHeadshotEventGameCounter::AddHeadshot(int count) { (void)count; }  // SKELETON
void cHeadshotEventGameCounter::OnActivate() {}                          // SKELETON
void cHeadshotEventGameCounter::OnDeactivate() {}                        // SKELETON
void cHeadshotEventGameCounter::TryAnimate() {}                          // SKELETON

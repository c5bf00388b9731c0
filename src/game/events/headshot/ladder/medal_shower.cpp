#include "game/events/headshot/ladder/medal_shower.h"

#include "engine/canvas/rect_transform.h"
#include "engine/content/templates.h"
#include "engine/scene/object.h"

ENGINE_REGISTER_COMPONENT(cHeadshotEventMedal)
ENGINE_REGISTER_COMPONENT(cHeadshotEventMedalShower)

void cHeadshotEventMedal::Describe(engine::Fields<cHeadshotEventMedal>& fields) {
    fields.Add("mainTrans", &cHeadshotEventMedal::mainTrans).Required();
    fields.Add("iconTrans", &cHeadshotEventMedal::iconTrans);
}

void cHeadshotEventMedal::OnActivate() {
    // SKELETON
}

void cHeadshotEventMedalShower::Describe(engine::Fields<cHeadshotEventMedalShower>& fields) {
    fields.Add("startPos", &cHeadshotEventMedalShower::startPos);
    fields.Add("endPos", &cHeadshotEventMedalShower::endPos);
    fields.Add("speed", &cHeadshotEventMedalShower::speed);
    fields.Add("spawnDelay", &cHeadshotEventMedalShower::spawnDelay);
    fields.Add("medalsContainer", &cHeadshotEventMedalShower::medalsContainer).Required();
    fields.Add("medalPrefab", &cHeadshotEventMedalShower::medalPrefab).Required();
}

void cHeadshotEventMedalShower::OnActivate() {
    // SKELETON
}

void cHeadshotEventMedalShower::OnDeactivate() {
    // SKELETON
}

void cHeadshotEventMedalShower::OnFrame() {
    // SKELETON
}

cHeadshotEventMedal* cHeadshotEventMedalShower::TakeMedal() {
    return nullptr;  // SKELETON
}

void cHeadshotEventMedalShower::ProcessShower(float now, float dt) {
    (void)now;
    (void)dt;  // SKELETON
}

engine::RectTransform* cHeadshotEventMedal::Trans() const { return mainTrans.Get(); }

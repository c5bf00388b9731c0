#include "game/events/headshot/pages/event_prestart_screen.h"

#include "engine/canvas/button.h"
#include "engine/canvas/text.h"
#include "engine/content/templates.h"
#include "game/events/headshot/ladder/event_portrait.h"

ENGINE_REGISTER_COMPONENT(cHeadshotEventPrestartScreen)

using S = cHeadshotEventPrestartScreen;

void cHeadshotEventPrestartScreen::Describe(engine::Fields<cHeadshotEventPrestartScreen>& fields) {
    fields.Add("closeButton", &S::closeButton).Required();
    fields.Add("countLabel", &S::countLabel);
    fields.Add("timerLabel", &S::timerLabel);
    fields.Add("portraitMoveSpeed", &S::portraitMoveSpeed);
    fields.Add("portraitStartMoveX", &S::portraitStartMoveX);
    fields.Add("portraitEndMoveX", &S::portraitEndMoveX);
    fields.Add("botPortraits", &S::botPortraits);
    fields.Add("playerPortrait", &S::playerPortrait);
}

void cHeadshotEventPrestartScreen::OnAwake() {}                                                         // SKELETON
void cHeadshotEventPrestartScreen::OnCloseClick() {}                                                    // SKELETON
void cHeadshotEventPrestartScreen::SetupPortrait(cHeadshotEventPortrait* portrait) { (void)portrait; }  // SKELETON
void cHeadshotEventPrestartScreen::MoveBotPortraits(float dt) { (void)dt; }                             // SKELETON
void cHeadshotEventPrestartScreen::UpdateTimer() {}                                                     // SKELETON
void cHeadshotEventPrestartScreen::OnFrame() {}                                                         // SKELETON

#include "game/ui/startup/splash_screen.h"

#include "engine/canvas/image.h"
#include "engine/content/templates.h"

ENGINE_REGISTER_COMPONENT(cSplashScreen)

void cSplashScreen::Describe(engine::Fields<cSplashScreen>& fields) {
    fields.Add("m_Image", &cSplashScreen::m_Image);
    fields.Add("m_BackgroundImages", &cSplashScreen::m_BackgroundImages);
    fields.Add("m_EventSystem", &cSplashScreen::m_EventSystem);
    fields.Add("m_FadeOutDelay", &cSplashScreen::m_FadeOutDelay);
}

cSplashScreen::sFramePolicy cSplashScreen::FramePolicyFor(int) { return {}; }  // SKELETON
void cSplashScreen::Step(float) {}                                             // SKELETON
void cSplashScreen::OnCreate() {}                                              // SKELETON
void cSplashScreen::OnFrame() {}                                               // SKELETON
void cSplashScreen::InitFinished() {}                                          // SKELETON

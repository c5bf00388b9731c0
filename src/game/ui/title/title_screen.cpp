#include "game/ui/title/title_screen.h"

#include "engine/canvas/rect_transform.h"
#include "engine/canvas/text.h"
#include "engine/content/templates.h"
#include "game/ui/title/ui_hand.h"

ENGINE_REGISTER_COMPONENT(cTitleScreen)

void cTitleScreen::Describe(engine::Fields<cTitleScreen>& fields) {
    fields.Add("m_PlayMethod", &cTitleScreen::m_PlayMethod);
    fields.Add("m_PlayButton", &cTitleScreen::m_PlayButton);
    fields.Add("m_PlayText", &cTitleScreen::m_PlayText);
    fields.Add("m_LevelText", &cTitleScreen::m_LevelText);
    fields.Add("m_HandAnimator", &cTitleScreen::m_HandAnimator);
    fields.Add("m_HandTrail", &cTitleScreen::m_HandTrail);
}

void cTitleScreen::OnAwake() {}                                                 // SKELETON
bool cTitleScreen::CheckInput(engine::Vec2) { return false; }                   // SKELETON
void cTitleScreen::RefreshIncrementalUpgradeCards() {}                          // SKELETON
void cTitleScreen::Step(float) {}                                               // SKELETON
std::string cTitleScreen::ChapterLabel(const std::string&, int) { return {}; }  // SKELETON
void cTitleScreen::OnActivate() {}                                              // SKELETON
void cTitleScreen::OnFrame() {}                                                 // SKELETON

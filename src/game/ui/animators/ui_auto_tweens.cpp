#include "game/ui/animators/ui_auto_tweens.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "engine/content/templates.h"

ENGINE_REGISTER_COMPONENT(cUIAutoCanvasGroup)
ENGINE_REGISTER_COMPONENT(cUIAutoColor)
ENGINE_REGISTER_COMPONENT(cUIAutoSprite)

void cUIAutoCanvasGroup::Describe(engine::Fields<cUIAutoCanvasGroup>&) {}  // SKELETON
float cUIAutoCanvasGroup::RestartAnimation() { return m_Duration; }        // SKELETON
void cUIAutoCanvasGroup::ProcessUpdate(float) {}                           // SKELETON
void cUIAutoCanvasGroup::OnActivate() {}                                   // SKELETON
void cUIAutoCanvasGroup::OnDeactivate() {}                                 // SKELETON
void cUIAutoCanvasGroup::Apply() {}                                        // SKELETON
void cUIAutoColor::Describe(engine::Fields<cUIAutoColor>&) {}              // SKELETON
float cUIAutoColor::RestartAnimation() { return m_Duration; }              // SKELETON
void cUIAutoColor::ProcessUpdate(float) {}                                 // SKELETON
void cUIAutoColor::OnCreate() {}                                           // SKELETON
void cUIAutoColor::OnActivate() {}                                         // SKELETON
void cUIAutoColor::OnDeactivate() {}                                       // SKELETON
void cUIAutoColor::Apply() {}                                              // SKELETON
void cUIAutoColor::Paint(const engine::Color&) {}                          // SKELETON
void cUIAutoSprite::Describe(engine::Fields<cUIAutoSprite>&) {}            // SKELETON
float cUIAutoSprite::RestartAnimation() { return m_Duration; }             // SKELETON
void cUIAutoSprite::Step(float) {}                                         // SKELETON
void cUIAutoSprite::OnCreate() {}                                          // SKELETON
void cUIAutoSprite::OnActivate() {}                                        // SKELETON
void cUIAutoSprite::OnDeactivate() {}                                      // SKELETON
void cUIAutoSprite::OnFrame() {}                                           // SKELETON
void cUIAutoSprite::Apply() {}                                             // SKELETON

#include "game/ui/animators/text_effects.h"

#include "engine/canvas/text.h"
#include "engine/content/templates.h"

ENGINE_REGISTER_COMPONENT(cTextFlash)
ENGINE_REGISTER_COMPONENT(TextTypewriterEffect)

void cTextFlash::Describe(engine::Fields<cTextFlash>&) {}                      // SKELETON
void cTextFlash::Step(float) {}                                                // SKELETON
void cTextFlash::OnCreate() {}                                                 // SKELETON
void cTextFlash::OnActivate() {}                                               // SKELETON
void cTextFlash::OnDeactivate() {}                                             // SKELETON
void cTextFlash::OnFrame() {}                                                  // SKELETON
void TextTypewriterEffect::Describe(engine::Fields<TextTypewriterEffect>&) {}  // SKELETON
void TextTypewriterEffect::Step() {}                                           // SKELETON
void TextTypewriterEffect::OnCreate() {}                                       // SKELETON
void TextTypewriterEffect::OnActivate() {}                                     // SKELETON
void TextTypewriterEffect::OnFrame() {}                                        // SKELETON

#include "game/player/combat/flame_trigger.h"

#include "engine/content/templates.h"

ENGINE_REGISTER_COMPONENT(cFlameTrigger)

void cFlameTrigger::Describe(engine::Fields<cFlameTrigger>&) {}  // SKELETON
void cFlameTrigger::Activate() {}                                // SKELETON
void cFlameTrigger::Deactivate() {}                              // SKELETON
void cFlameTrigger::OnTriggerEnter(engine::Collider&) {}         // SKELETON
void cFlameTrigger::OnTriggerExit(engine::Collider&) {}          // SKELETON
void cFlameTrigger::OnFrame() {}                                 // SKELETON

#include "game/player/combat/chain_lightning.h"

#include "engine/content/templates.h"

ENGINE_REGISTER_COMPONENT(cChainLightning)

void cChainLightning::Initialise(engine::Transform&, int) {}                      // SKELETON
void cChainLightning::CheckForTargets(engine::Transform&) {}                      // SKELETON
bool cChainLightning::Affected(const engine::Transform&) const { return false; }  // SKELETON
void cChainLightning::OnFrame() {}                                                // SKELETON
void cChainLightning::RunHop() {}                                                 // SKELETON

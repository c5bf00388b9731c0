/*
 * Runs the foot soldier's animator reset first, then clears two flags, so both end false whatever
 * the base left.
 */
#include "game/enemies/soldiers/enemy_basic.h"

#include "engine/content/templates.h"

ENGINE_REGISTER_COMPONENT(cEnemyBasic)

void cEnemyBasic::Describe(engine::Fields<cEnemyBasic>& fields) { fields.Extends<cFootSoldier>(); }

void cEnemyBasic::ResetAnimator() {
    cFootSoldier::ResetAnimator();
    engine::Animator* animator = Animator();
    animator->SetBool("Idle", false);
    animator->SetBool("Crouched", false);
}

#include "game/player/combat/attack_target_trigger.h"

#include "engine/content/templates.h"

ENGINE_REGISTER_COMPONENT(cAttackTargetTrigger)

void cAttackTargetTrigger::Describe(engine::Fields<cAttackTargetTrigger>&) {}          // SKELETON
engine::Transform* cAttackTargetTrigger::GetTarget() const { return m_Target.Get(); }  // SKELETON
void cAttackTargetTrigger::OnCreate() { m_Melee = false; }

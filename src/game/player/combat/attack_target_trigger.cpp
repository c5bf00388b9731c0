/*
 * Gives the transform an enemy should attack, with the player as the fallback.
 */
#include "game/player/combat/attack_target_trigger.h"

#include "engine/content/templates.h"
#include "game/core/core.h"
#include "game/player/player.h"

ENGINE_REGISTER_COMPONENT(cAttackTargetTrigger)

void cAttackTargetTrigger::Describe(engine::Fields<cAttackTargetTrigger>& fields) {
    fields.Add("m_Target", &cAttackTargetTrigger::m_Target);
}

void cAttackTargetTrigger::OnCreate() { m_Melee = false; }

engine::Transform* cAttackTargetTrigger::GetTarget() const {
    // A target that was destroyed reads as null here and falls back to the player too; the result
    // is null only when there is no player either.
    if (engine::Transform* target = m_Target.Get()) return target;
    cPlayer* player = Core::Player.Get();
    return player ? &player->GetTransform() : nullptr;
}

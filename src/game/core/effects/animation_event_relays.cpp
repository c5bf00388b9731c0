/*
 * Subscribes the relay methods to named animation events at start, and those methods invoke the
 * listeners that other code has added. An object without an animator subscribes to nothing.
 */
#include "game/core/effects/animation_event_relays.h"

#include "engine/content/templates.h"

#include "engine/animation/animator.h"
#include "engine/scene/object.h"

ENGINE_REGISTER_COMPONENT(cAnimationEventReceiver)
ENGINE_REGISTER_COMPONENT(FXTrigger)

// The animator names the events after the relay's functions.
void cAnimationEventReceiver::OnStart() {
    engine::Animator* animator = GetObject().GetComponent<engine::Animator>();
    if (!animator) return;
    // All three events end in the same m_Action, so a listener cannot tell from the call which one
    // fired.
    animator->OnEvent(*this, "ThrowGrenade", [this] { ThrowGrenade(); });
    animator->OnEvent(*this, "MeleeAttack", [this] { MeleeAttack(); });
    animator->OnEvent(*this, "SecondaryWeaponDeactivate", [this] { SecondaryWeaponDeactivate(); });
}

void FXTrigger::OnStart() {
    engine::Animator* animator = GetObject().GetComponent<engine::Animator>();
    if (!animator) return;
    // Each crate event has its own listener list, so the three moments can be handled separately.
    animator->OnEvent(*this, "LootBoxLanded", [this] { LootBoxLanded(); });
    animator->OnEvent(*this, "LootBoxUnlocked", [this] { LootBoxUnlocked(); });
    animator->OnEvent(*this, "LootBoxOpened", [this] { LootBoxOpened(); });
}

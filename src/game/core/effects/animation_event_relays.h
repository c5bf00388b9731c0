// Relays of an animator's clip events to whoever listens: the soldier's
// throw, melee and secondary-weapon events, and the crate's landing,
// unlocking and opening. Listeners are added by the code that owns the
// reaction (the player's weapon, the crate page); an event without any
// listener does nothing.
#pragma once

#include "engine/canvas/listeners.h"
#include "engine/content/fields.h"
#include "engine/scene/component.h"

class cAnimationEventReceiver : public engine::Component {
    ENGINE_COMPONENT(cAnimationEventReceiver)
public:
    static void Describe(engine::Fields<cAnimationEventReceiver>&) {}

    void ThrowGrenade() { m_Action.Invoke(); }
    void MeleeAttack() { m_Action.Invoke(); }
    void SecondaryWeaponDeactivate() { m_Action.Invoke(); }

    engine::Listeners<> m_Action;

private:
    void OnStart() override;
};

class FXTrigger : public engine::Component {
    ENGINE_COMPONENT(FXTrigger)
public:
    static void Describe(engine::Fields<FXTrigger>&) {}

    void LootBoxLanded() { onLanded.Invoke(); }
    void LootBoxUnlocked() { onUnlocked.Invoke(); }
    void LootBoxOpened() { onOpened.Invoke(); }

    engine::Listeners<> onLanded;
    engine::Listeners<> onUnlocked;
    engine::Listeners<> onOpened;

private:
    void OnStart() override;
};

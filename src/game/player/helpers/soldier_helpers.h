// The soldier kinds of allied unit. They are set up like any unit but take
// their own unit component off at once, so a soldier unit placed in a stage
// stands inert; only the drone fights among the units.
#pragma once

#include "engine/content/fields.h"
#include "engine/scene/ref.h"
#include "game/common/crew_members.h"
#include "game/player/helpers/helper_unit.h"

class cSoldierHelper : public cHelperUnit {
    ENGINE_COMPONENT(cSoldierHelper)
public:
    static void Describe(engine::Fields<cSoldierHelper>& fields);
    void Setup() override;

    Enums::eCrewMembers m_CrewMemberType = Enums::eCrewMembers::RIFLE;

protected:
    IFiringTarget* GetFiringTarget() override;
};

class cGrenadeSoldier : public cSoldierHelper {
    ENGINE_COMPONENT(cGrenadeSoldier)
public:
    static void Describe(engine::Fields<cGrenadeSoldier>& fields);
    void Setup() override;
    // The grenade animation's release event.
    void ThrowGrenade();

    engine::Ref<engine::Transform> m_LeftHand;

protected:
    bool CheckCanAttack() override;
    void AttackFiringTarget() override;

private:
    bool m_WaitForResult = false;
};

class cShooterSoldier : public cSoldierHelper {
    ENGINE_COMPONENT(cShooterSoldier)
public:
    static void Describe(engine::Fields<cShooterSoldier>& fields);

protected:
    void AttackFiringTarget() override;
};

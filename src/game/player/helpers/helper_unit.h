// What every allied helper unit shares: it appears at its spawn point, moves
// to one of its target points, looks for a target of its kind in the stage's
// lists, turns to it and fires on a cooldown, and may patrol to another
// point every so often.
#pragma once

#include <vector>

#include "engine/base/curve.h"
#include "engine/base/math.h"
#include "engine/content/fields.h"
#include "engine/scene/ref.h"
#include "game/core/random/shuffle_bag.h"
#include "game/player/helpers/unit_base.h"

class cHelpersManager;
class cWeapon;

class cHelperUnit : public cUnitBase {
    ENGINE_COMPONENT(cHelperUnit)
public:
    static void Describe(engine::Fields<cHelperUnit>& fields);

    bool IsAlive() override { return true; }

    void SetupHelper(cHelpersManager& helpersManager, engine::Transform* spawnPoint,
                     const std::vector<engine::Ref<engine::Transform>>& targetPoints);
    void ChooseNextMovePoint();
    cWeapon* GetNextWeapon();
    void ShotMade() { readyToShot = false; }
    float GetDisplayDamage(int level) const;

    engine::Transform* CurMoveTargetPoint() const { return m_CurMoveTargetPoint.Get(); }
    float DamageMultiplier() const { return m_DamageMultiplier; }

    std::vector<engine::Ref<cWeapon>> m_Weapons;
    float m_moveToTargetSpeed = 1.25f;
    bool canPatrol = false;
    float patrolDelay = 1;
    engine::Curve m_UpgradeBoostDamageMuliplierCurve;
    float m_DisplayDamage_Base = 50;
    float m_DisplayDamage_LevelMultiplier = 1.02f;

protected:
    void OnEnterState(Enums::eUnitState state) override;
    void ProcessState(Enums::eUnitState state) override;
    void ProcessStatePhysics(Enums::eUnitState) override {}
    virtual IFiringTarget* GetFiringTarget() = 0;
    virtual bool CheckCanAttack();
    virtual void AttackFiringTarget() = 0;

    bool Move(float dt);
    bool PatrolCheck(float dt);
    void FindTarget(bool canChangeState);
    void TurnToTarget(float dt);
    void Attack(float dt);

    engine::Ref<cHelpersManager> m_HelpersManager;
    engine::Ref<engine::Transform> m_SpawnPoint;
    cShuffleBag<engine::Ref<engine::Transform>> m_TargetPoints;
    engine::Vec3 m_StartMovePos{0, 0, 0};
    engine::Ref<engine::Transform> m_CurMoveTargetPoint;
    cShuffleBag<engine::Ref<cWeapon>> availableWeapons;
    float m_moveToTargetTime = 0;
    float m_CurPatrolDelay = 0;
    bool readyToShot = false;
    float m_DamageMultiplier = 1;
    float m_FrameTime = 0;
};

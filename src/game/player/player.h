// The one player of a level. It turns the first finger's press, drag and
// release into aim by turning the current stage's two camera anchors, runs
// (or rides) from stage to stage, fires the stage's gun while the finger is
// down and keeps the player's hit points with regeneration, death and
// revive. It is disabled outside play: from its start until the level starts
// (or a revive), and again from the level's end.
#pragma once

#include <string>
#include <vector>

#include "engine/base/math.h"
#include "engine/content/fields.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "game/common/level_type.h"
#include "game/common/object_type.h"

namespace engine {
class Animator;
class PathAgent;
class Rigidbody;
}  // namespace engine
class cHP;
class cEnemy;
class cStage;
class cStageSplitter;
class cStructure;
class cPlayerInput;
class cHelpersManager;
class cExplosionTrigger;
class cPlayerWeapon;

class cPlayer : public engine::Component {
    ENGINE_COMPONENT(cPlayer)
public:
    static void Describe(engine::Fields<cPlayer>& fields);

    // The longest a run to a stage may take, in seconds.
    static constexpr float MOVE_BETWEEN_STAGES_TIME = 6.0f;

    // Stages and the level's life.
    void LevelLoaded();
    void SetStage(cStage* stage);
    void LevelStart(bool firstLevel);
    void LevelEnd();
    void WaitForSplitPathDecision(cStageSplitter* stageSplitter);
    void SplitPathChosen(bool right);
    void PauseMenuActive(bool paused);
    bool IsMoving() const { return m_Moving; }
    // A death cut the run between stages short; the revive takes it up again.
    bool RunCutShort() const { return m_RunInterrupted; }
    // The launcher is raised on the gun, waiting for the finger to lift.
    bool SecondaryWeaponRaised() const;
    cHelpersManager* GetHelpersManager() const;
    void EnableScope(bool enable);
    void EnableZoom(bool enable);
    void StopPlayerSound();
    void ShowLevelCompleteAnimation();

    // Firing, ammunition and hit points.
    void Revive();
    void Death();
    void Hit(int damage, cStructure* structure);
    void Hit(int damage, cEnemy* enemy);
    void Hit(int damage, cExplosionTrigger* explosion);
    void Hit(int damage, engine::Transform* source);
    void PickupCollected(Enums::eObjectType type, int pickupValue);
    void RecalculatePlayerStats();
    void SetAmmoLimit();
    void RefreshAmmoLimit();
    void GetAmmoLimit(int& ammoLimit, int& ammoLimitMax) const;
    void IncreaseAmmoLimit(int amount);
    void Reload(bool playerInput, bool perfect);
    void RemoveAmmo();
    int GetAmmo() const { return m_Ammo; }
    int ReviveCount() const { return m_ReviveCount; }
    int GetPickupsCollected() const { return m_PickupsCollected; }
    engine::Vec3 GetRaycastHitPoint() const;
    Enums::eObjectType GetBulletType() const;

    // Listeners of the input's press events.
    void OnPressDown();
    void OnPressUp();

    // Authored.
    float m_Acceleration = 10;
    float m_AngularAcceleration = 45;  // degrees per second per second
    float m_Speed = 25;
    uint32_t m_AimHitMask = 0;
    engine::Ref<engine::Animator> m_Animator;

    // Read and written by other parts of the game.
    Enums::eLevelType m_LevelType = Enums::eLevelType::NORMAL;
    engine::Ref<cStage> m_Stage;
    engine::Ref<cPlayerInput> m_Input;
    engine::Ref<cHP> m_HP;
    bool m_InputDown = false;
    bool m_Moving = false;
    bool m_CrosshairEnabled = false;  // written by the HUD
    bool m_InVehicle = false;
    bool m_AwaitingPlayerDecision = false;
    int m_PickupsCollected = 0;
    int m_ReviveCount = 0;
    float m_FireCooldownDuration = 1.0f / 7.0f;
    float m_FireCooldown = 0;
    Enums::eObjectType m_BulletType = Enums::eObjectType::PLAYER_BULLET;

    // Aim, in degrees.
    engine::Vec3 m_CameraTargetAnchor_PressDownRotation_X_Euler{0, 0, 0};
    engine::Vec3 m_CameraTargetAnchor_PressDownRotation_Y_Euler{0, 0, 0};
    engine::Vec2 m_AimingLimitsX{-45, 45};
    engine::Vec2 m_AimingLimitsY{-75, 40};
    engine::Vec2 m_InputSensitivity{80, 80};

    // The run between stages.
    float m_MovingTimer = 0;
    float m_MovingMaxZ = 0;
    bool m_StageTransition = false;
    engine::Ref<cStageSplitter> m_StageSplitter;

    // Hit points.
    bool m_RegenEnabled = true;
    bool m_RegenActive = false;
    float m_RegenDelayTimer = 0;
    float m_RegenCumulativeAmount = 0;

    int m_SoundEngineId = -1;
    int m_AudioIdBreathing = -1;
    int m_Ammo = 0;
    int m_AmmoLimit = 0;
    int m_AmmoLimitMax = 0;
    int m_OutOfAmmoClicks = 0;
    std::vector<int> m_AnalyticsProviders;

    // Animator parameters.
    static constexpr const char* m_AnimID_Running = "Running";
    static constexpr const char* m_AnimID_Transition = "StageTransition";
    static constexpr const char* m_AnimID_Death = "Death";
    static constexpr const char* m_AnimID_LevelComplete = "LevelComplete";
    static constexpr const char* m_AnimID_Shrug = "Shrug";

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnStep() override;
    void OnLateFrame() override;
    void OnDestroy() override;

    // Each frame of play: aim, then fire, gun motion and regeneration.
    void Aim();
    void FireStep(bool aiming);
    void Regenerate(float dt);
    // Scope or zoom and the gun's power-up look, on press and release.
    void PressLooks(bool down);
    void StartRun();
    // Seats the player on a carrier's anchor and starts the engine loop.
    void SitOn(engine::Transform* anchor);
    void Arrive();
    cPlayerWeapon* StageWeapon() const;
    void TrackKilledBy(const std::string& cause);

    // The physics side (player_queries.cpp).
    void HaltBody();
    void SnapToGround();
    bool CentreRay(engine::Vec3& hitPoint) const;

    // What the HUD is told (player_hud.cpp).
    void SetCrosshair(bool enabled);
    void PushSecondaryCharge();
    void HudRunStart(float z);
    void HudRunProgress(float z, float targetZ);
    void HudHideHand();
    void HudScope(bool enable);
    void HudAmmo();
    void HudHitOverlay(engine::Transform* source);
    void ShowReloadPage();

    engine::Ref<engine::PathAgent> m_PathAgent;
    engine::Ref<engine::Rigidbody> m_Rigidbody;
    // A run cut short by a death, resumed on revive.
    bool m_RunInterrupted = false;
};

#include "game/player/player.h"

#include "engine/animation/animator.h"
#include "engine/content/templates.h"
#include "engine/navigation/path_agent.h"
#include "engine/physics/rigidbody.h"
#include "game/core/core.h"
#include "game/player/combat/hp.h"
#include "game/player/input/player_input.h"

ENGINE_REGISTER_COMPONENT(cPlayer)

void cPlayer::Describe(engine::Fields<cPlayer>& fields) {
    fields.Add("m_Acceleration", &cPlayer::m_Acceleration);
    fields.Add("m_AngularAcceleration", &cPlayer::m_AngularAcceleration);
    fields.Add("m_Speed", &cPlayer::m_Speed);
    fields.Add("m_AimHitMask", &cPlayer::m_AimHitMask);
    fields.Add("m_Animator", &cPlayer::m_Animator);
    fields.Add("m_HP", &cPlayer::m_HP);
}

void cPlayer::OnCreate() { Core::Player = this; }
void cPlayer::OnStart() {}      // SKELETON
void cPlayer::OnFrame() {}      // SKELETON
void cPlayer::OnStep() {}       // SKELETON
void cPlayer::OnLateFrame() {}  // SKELETON
void cPlayer::OnDestroy() {}    // SKELETON

void cPlayer::LevelLoaded() {}                                           // SKELETON
void cPlayer::SetStage(cStage*) {}                                       // SKELETON
void cPlayer::LevelStart(bool) {}                                        // SKELETON
void cPlayer::LevelEnd() {}                                              // SKELETON
void cPlayer::WaitForSplitPathDecision(cStageSplitter*) {}               // SKELETON
void cPlayer::SplitPathChosen(bool) {}                                   // SKELETON
void cPlayer::PauseMenuActive(bool) {}                                   // SKELETON
cHelpersManager* cPlayer::GetHelpersManager() const { return nullptr; }  // SKELETON
void cPlayer::EnableScope(bool) {}                                       // SKELETON
void cPlayer::EnableZoom(bool) {}                                        // SKELETON
void cPlayer::StopPlayerSound() {}                                       // SKELETON
void cPlayer::ShowLevelCompleteAnimation() {}                            // SKELETON
void cPlayer::OnPressDown() {}                                           // SKELETON
void cPlayer::OnPressUp() {}                                             // SKELETON

void cPlayer::Revive() {}                                  // SKELETON
void cPlayer::Death() {}                                   // SKELETON
void cPlayer::Hit(int, cStructure*) {}                     // SKELETON
void cPlayer::Hit(int, cEnemy*) {}                         // SKELETON
void cPlayer::Hit(int, cExplosionTrigger*) {}              // SKELETON
void cPlayer::Hit(int, engine::Transform*) {}              // SKELETON
void cPlayer::PickupCollected(Enums::eObjectType, int) {}  // SKELETON
void cPlayer::RecalculatePlayerStats() {}                  // SKELETON
void cPlayer::SetAmmoLimit() {}                            // SKELETON
void cPlayer::RefreshAmmoLimit() {}                        // SKELETON
void cPlayer::GetAmmoLimit(int& ammoLimit, int& ammoLimitMax) const {
    ammoLimit = m_AmmoLimit;
    ammoLimitMax = m_AmmoLimitMax;
}
void cPlayer::IncreaseAmmoLimit(int) {}  // SKELETON
void cPlayer::Reload(bool, bool) {}      // SKELETON
void cPlayer::RemoveAmmo() { m_Ammo = 0; }
engine::Vec3 cPlayer::GetRaycastHitPoint() const { return {0, 0, 0}; }      // SKELETON
Enums::eObjectType cPlayer::GetBulletType() const { return m_BulletType; }  // SKELETON

void cPlayer::Aim() {}                                                      // SKELETON
void cPlayer::FireStep(bool) {}                                             // SKELETON
void cPlayer::Regenerate(float) {}                                          // SKELETON
void cPlayer::Arrive() {}                                                   // SKELETON
void cPlayer::StartRun() {}                                                 // SKELETON
bool cPlayer::CentreRay(engine::Vec3&) const { return false; }              // SKELETON
void cPlayer::SetCrosshair(bool enabled) { m_CrosshairEnabled = enabled; }  // SKELETON
void cPlayer::PushSecondaryCharge() {}                                      // SKELETON
void cPlayer::TrackKilledBy(const std::string&) {}                          // SKELETON

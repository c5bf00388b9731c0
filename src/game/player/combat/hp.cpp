#include "game/player/combat/hp.h"

#include "engine/content/templates.h"

ENGINE_REGISTER_COMPONENT(cHP)

void cHP::Describe(engine::Fields<cHP>&) {}                 // SKELETON
void cHP::OnCreate() {}                                     // SKELETON
void cHP::OnFrame() {}                                      // SKELETON
void cHP::Spawn(int startHP) { m_MaxHP = m_HP = startHP; }  // SKELETON
void cHP::DecreaseHP(int) {}                                // SKELETON
void cHP::DecreaseHP(float) {}                              // SKELETON
void cHP::IncreaseHP(int) {}                                // SKELETON
void cHP::SetHP(int hp) { m_HP = hp; }                      // SKELETON
void cHP::SetMaxHP(int hp) { m_MaxHP = m_HP = hp; }         // SKELETON
float cHP::GetHPPercentage() const { return 0; }            // SKELETON
void cHP::RefreshVisuals() {}                               // SKELETON
void cHP::Die() {}                                          // SKELETON

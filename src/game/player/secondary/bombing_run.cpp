#include "game/player/secondary/bombing_run.h"

#include "engine/content/templates.h"

#include "game/player/combat/weapon.h"
#include "game/player/secondary/flare.h"

ENGINE_REGISTER_COMPONENT(cBombingRun)

void cBombingRun::Describe(engine::Fields<cBombingRun>& fields) {
    fields.Add("m_FireRate", &cBombingRun::m_FireRate);
    fields.Add("m_Speed", &cBombingRun::m_Speed);
    fields.Add("m_Weapon", &cBombingRun::m_Weapon).Required();
}

void cBombingRun::Spawn(cFlare* flare, int damage) {
    (void)flare;
    (void)damage;
    // SKELETON
}

void cBombingRun::OnFrame() {
    // SKELETON
}

void cBombingRun::Run(float dt) {
    (void)dt;
    // SKELETON
}

void cBombingRun::Leave(float dt) {
    (void)dt;
    // SKELETON
}

engine::Vec3 cBombingRun::FlarePosition() {
    return m_LastFlarePosition;  // SKELETON
}

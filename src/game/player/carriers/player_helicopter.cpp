#include "game/player/carriers/player_helicopter.h"

#include "engine/content/templates.h"

ENGINE_REGISTER_COMPONENT(cPlayerHelicopter)

void cPlayerHelicopter::Describe(engine::Fields<cPlayerHelicopter>& fields) {
    fields.Add("m_Speed", &cPlayerHelicopter::m_Speed);
    fields.Add("m_TransitionSpeed", &cPlayerHelicopter::m_TransitionSpeed);
    fields.Add("m_AimSpeed", &cPlayerHelicopter::m_AimSpeed);
    fields.Add("m_PlayerAnchor", &cPlayerHelicopter::m_PlayerAnchor).Required();
    fields.Add("m_CameraTargetAnchor", &cPlayerHelicopter::m_CameraTargetAnchor).Required();
    fields.Add("m_RotatingPart", &cPlayerHelicopter::m_RotatingPart);
}

void cPlayerHelicopter::OnCreate() {
    // SKELETON
}

void cPlayerHelicopter::OnStart() {
    // SKELETON
}

void cPlayerHelicopter::OnDestroy() {
    // SKELETON
}

void cPlayerHelicopter::OnStep() {
    // SKELETON
}

void cPlayerHelicopter::Revive() {
    // SKELETON
}

void cPlayerHelicopter::OnPathCreated(cPath* path) {
    (void)path;
    // SKELETON
}

void cPlayerHelicopter::SetShootingSide(const engine::Vec3& targetPosition) {
    (void)targetPosition;
    // SKELETON
}

cHelicopterPath* cPlayerHelicopter::GetPath() const {
    return nullptr;  // SKELETON
}

void cPlayerHelicopter::SetPath(cHelicopterPath* path) {
    (void)path;
    // SKELETON
}

float cPlayerHelicopter::SpeedAt(float squaredDistance) const {
    (void)squaredDistance;
    return m_Speed;  // SKELETON
}

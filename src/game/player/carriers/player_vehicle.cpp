#include "game/player/carriers/player_vehicle.h"

#include "engine/content/templates.h"

#include "engine/audio/audio_source.h"

ENGINE_REGISTER_COMPONENT(cPlayerVehicle)

void cPlayerVehicle::Describe(engine::Fields<cPlayerVehicle>& fields) {
    fields.Add("m_PlayerAnchor", &cPlayerVehicle::m_PlayerAnchor).Required();
    fields.Add("m_CameraTargetAnchor", &cPlayerVehicle::m_CameraTargetAnchor).Required();
    fields.Add("explosionPoint", &cPlayerVehicle::explosionPoint);
    fields.Add("startDelay", &cPlayerVehicle::startDelay);
    fields.Add("timeTillTurn", &cPlayerVehicle::timeTillTurn);
}

void cPlayerVehicle::OnCreate() {
    // SKELETON
}

void cPlayerVehicle::OnStep() {
    // SKELETON
}

void cPlayerVehicle::CanMove() {
    // SKELETON
}

void cPlayerVehicle::Respawn() {
    // SKELETON
}

void cPlayerVehicle::Explode() {
    // SKELETON
}

void cPlayerVehicle::StartEngineSound() {
    // SKELETON
}

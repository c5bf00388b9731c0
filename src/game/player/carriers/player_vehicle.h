// The player's car in CAR_CHASE levels: the player rides in its bed while
// it drifts from side to side on the scrolling road, and it blows up when
// the player dies. A revive shows it again.
#pragma once

#include "engine/content/fields.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class AudioSource;
}

class cPlayerVehicle : public engine::Component {
    ENGINE_COMPONENT(cPlayerVehicle)
public:
    static void Describe(engine::Fields<cPlayerVehicle>& fields);

    // Level start: drifting allowed, engine sound on.
    void CanMove();
    // Entering REVIVE: engine sound on, the car shown again.
    void Respawn();
    // The blast, the car hidden, and the blast returned 5 s later.
    void Explode();
    void QuitLevel() {}

    engine::Ref<engine::Transform> m_PlayerAnchor;
    engine::Ref<engine::Transform> m_CameraTargetAnchor;
    bool canMove = false;
    engine::Ref<engine::Transform> explosionPoint;
    float startDelay = 1;  // s before any drifting
    bool playedDeathAnimation = false;
    float nextPosition = 0;  // world x drifted toward
    float timeTillTurn = 5;  // s until the next nextPosition
    engine::Ref<engine::AudioSource> source;

private:
    void OnCreate() override;
    void OnStep() override;

    void StartEngineSound();
};

// A loop that a mover flies round and round: it keeps the waypoint being
// flown to, says when it is reached, and blends the way to it with the
// loop's own direction so that movers round the corners. A scene that
// forgot its waypoints gets two at random, high above the ground.
#pragma once

#include "game/common/side.h"
#include "game/flow/paths/path.h"

class cHelicopterPath : public cPath {
    ENGINE_COMPONENT(cHelicopterPath)
public:
    static void Describe(engine::Fields<cHelicopterPath>& fields);

    void SetIndexTo(int index);
    // Pass the current waypoint's position minus the mover's; within 4
    // units the next waypoint becomes current.
    void CheckPathReached(const engine::Vec3& vectorToWayPoint);
    cPathWayPoint* GetPathPoint();
    // Not normalised: the caller scales it by speed and step. May move on
    // to the next waypoint. Needs one waypoint.
    engine::Vec3 CurrentPathDirection(const engine::Vec3& movingObjectPosition);

    Enums::eSide m_ShootingSide = Enums::eSide::FRONT;
    int m_PathIndex = 0;  // only grows; lookups wrap
    float directionHandle = 0;

private:
    void GenerateFallbackPoints();
};

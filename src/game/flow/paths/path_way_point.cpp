/*
 * Registers the waypoint component and exposes its three layout vectors as named fields; it adds
 * no behaviour of its own.
 */
#include "game/flow/paths/path_way_point.h"

#include "engine/content/fields.h"
#include "engine/content/templates.h"

ENGINE_REGISTER_COMPONENT(cPathWayPoint)

void cPathWayPoint::Describe(engine::Fields<cPathWayPoint>& fields) {
    fields.Add("Position", &cPathWayPoint::Position);
    fields.Add("Forward", &cPathWayPoint::Forward);
    fields.Add("Upward", &cPathWayPoint::Upward);
}

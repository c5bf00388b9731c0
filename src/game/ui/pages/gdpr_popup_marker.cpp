/*
 * Registers the marker as a component; its logic is inline in the header.
 */
#include "game/ui/pages/gdpr_popup_marker.h"

#include "engine/content/templates.h"

ENGINE_REGISTER_COMPONENT(GDPRPopupMarker)

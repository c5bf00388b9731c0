/*
 * Registers both marker components with the engine so that scenes can hold them.
 */
#include "game/core/ads/publisher_components.h"

#include "engine/content/templates.h"

ENGINE_REGISTER_COMPONENT(cAdNetworkBridge)
ENGINE_REGISTER_COMPONENT(cAnalyticsManager)

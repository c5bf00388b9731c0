// The game's two components of the publisher SDK's set-up. Both carry no
// behaviour: the local SDK does its own ads and analytics, and these only
// mark where a network bridge and an analytics manager sit in the scene.
#pragma once

#include "engine/content/fields.h"
#include "quenlo/ad_network_bridge.h"

class cAdNetworkBridge : public quenlo::AdNetworkBridge {
    ENGINE_COMPONENT(cAdNetworkBridge)
public:
    static void Describe(engine::Fields<cAdNetworkBridge>&) {}
};

class cAnalyticsManager : public engine::Component {
    ENGINE_COMPONENT(cAnalyticsManager)
public:
    static void Describe(engine::Fields<cAnalyticsManager>&) {}
};

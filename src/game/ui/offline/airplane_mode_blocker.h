// Watches the connection for as long as the app runs: two failed checks in
// a row raise the no-connection page (never during play), and a check that
// succeeds, or a return from the background with a connection, takes it
// down again.
#pragma once

#include "engine/content/fields.h"
#include "engine/scene/component.h"
#include "game/core/time_receivers.h"

class cAirplaneModeBlocker : public engine::Component, public IUpdateIntervals {
    ENGINE_COMPONENT(cAirplaneModeBlocker)
public:
    static void Describe(engine::Fields<cAirplaneModeBlocker>& fields);

    float GetInterval() override { return m_ConnectionAttemtps < 2 ? 5.0f : 1.0f; }
    void ProcessInterval() override;
    void RemovedFromIntervals() override {}
    void OnApplicationPause(bool paused);

    int m_ConnectionAttemtps = 0;

private:
    void OnStart() override;
    void OnDestroy() override;
    int m_LifeListener = 0;
};

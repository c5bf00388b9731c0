// Opens the diorama page on request (the hub's TRY_SHOW_DIORAMA event) at the
// first moment the player is on the meta pages with nothing in the way,
// retrying every tenth of a second until then.
#pragma once

#include "engine/content/fields.h"
#include "engine/scene/component.h"
#include "game/core/time_receivers.h"
#include "game/ui/pages/page_interfaces.h"

class cForceDioramaScreen : public engine::Component, public IGlobalEvent, public IUpdateIntervals, public IAwake {
    ENGINE_COMPONENT(cForceDioramaScreen)
public:
    static void Describe(engine::Fields<cForceDioramaScreen>&) {}

    void EventTriggered(Enums::eGlobalEvents type) override;
    void ProcessInterval() override { TryShowDiorama(); }
    float GetInterval() override { return 0.1f; }
    void RemovedFromIntervals() override {}
    void OnAwake() override;

    bool TryShowDiorama();
};

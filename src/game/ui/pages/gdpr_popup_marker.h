// Marks the consent popup while it is on screen. While a marker lives, the
// generic button actions, the start-up sequence and the tap-anywhere starts
// take no input.
#pragma once

#include "engine/content/fields.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

class GDPRPopupMarker : public engine::Component {
    ENGINE_COMPONENT(GDPRPopupMarker)
public:
    static void Describe(engine::Fields<GDPRPopupMarker>&) {}

    static inline engine::Ref<GDPRPopupMarker> Instance;
    // A live marker: one that was made and not destroyed since.
    static bool IsPresent() { return Instance.Get() != nullptr; }

private:
    void OnCreate() override { Instance = this; }
};

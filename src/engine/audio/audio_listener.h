// The ears of the scene, usually on the camera. The most recently activated
// listener is the one heard through; with none active the listener stays
// where the last one was.
#pragma once

#include "engine/scene/component.h"

namespace engine {

class AudioListener : public Component {
    ENGINE_COMPONENT(AudioListener)
public:
    // The listener heard through now, or null.
    static AudioListener* Current();

private:
    void OnActivate() override;
    void OnDeactivate() override;
};

}  // namespace engine

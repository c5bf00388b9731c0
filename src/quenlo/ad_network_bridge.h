// The SDK's hook for an ad network: a game derives its own bridge from it
// and puts it in its first scene. The local SDK draws its own placeholders
// and reaches no network, so the base has nothing to override yet.
#pragma once

#include "engine/scene/component.h"

namespace quenlo {

class AdNetworkBridge : public engine::Component {
public:
    ~AdNetworkBridge() override = default;
};

}  // namespace quenlo

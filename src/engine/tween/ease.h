// The shapes a tween can take between its start and its end. Each maps a
// normalised time 0..1 to a progress that starts at 0 and ends at 1; back
// and elastic overshoot on the way.
#pragma once

#include "engine/content/enum_info.h"

namespace engine {

ENGINE_ENUM(Ease, Linear, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic, InQuart, OutQuart, InOutQuart,
            InSine, OutSine, InOutSine, InExpo, OutExpo, InOutExpo, InBack, OutBack, InOutBack, InElastic, OutElastic,
            InOutElastic, InBounce, OutBounce, InOutBounce)

// t outside 0..1 is clamped.
float Evaluate(Ease ease, float t);

}  // namespace engine

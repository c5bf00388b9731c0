// The loading page: a bar that follows the level's loading progress and
// never goes back.
#pragma once

#include "engine/content/fields.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class Slider;
}

class cLoadingScreen : public engine::Component {
    ENGINE_COMPONENT(cLoadingScreen)
public:
    static void Describe(engine::Fields<cLoadingScreen>& fields);

    // Takes the larger of the bar and the reported progress.
    void Advance(float progress);

    engine::Ref<engine::Slider> m_ProgressBar;

private:
    void OnActivate() override;
    void OnFrame() override;
};

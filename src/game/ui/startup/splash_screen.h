// The first thing that runs: it sets the frame rate for the device, loads
// the base systems and then the main scene, waits for the publisher SDK's
// start-up and for the consent popup to close, starts the game, covers the
// screen with the splash image, opens the first page beneath it and fades
// the image away, then hands over to the game manager.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/content/fields.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class Image;
}

class cSplashScreen : public engine::Component {
    ENGINE_COMPONENT(cSplashScreen)
public:
    ENGINE_NESTED_ENUM(eLoadingState, INITIALISED = 0, LOAD_BASE_SYSTEMS = 1, LOAD_MAIN_SCENE = 2, WAIT_FOR_GDPR = 3,
                       START_GAME = 4, START_FADE = 5, FADE_OUT = 6, FINISHED = 7, UNLOAD = 8)

    static void Describe(engine::Fields<cSplashScreen>& fields);

    // Devices with this much memory or less run at 30 frames per second on
    // the lowest quality.
    static constexpr int kLowMemoryMegabytes = 4095;
    struct sFramePolicy {
        int frameRate = 60;
        int qualityLevel = -1;  // -1: keep the authored level
    };
    static sFramePolicy FramePolicyFor(int systemMemoryMegabytes);
    // The runtime applies the policy to its loop and renderer.
    static inline std::function<void(const sFramePolicy&)> OnFramePolicy;

    // Advances the sequence by one frame of dt seconds.
    void Step(float dt);
    eLoadingState GetLoadingState() const { return m_State; }

    engine::Ref<engine::Image> m_Image;
    std::vector<engine::Ref<engine::Object>> m_BackgroundImages;
    engine::Ref<engine::Object> m_EventSystem;
    eLoadingState m_State = eLoadingState::INITIALISED;
    float m_Alpha = 0;
    float m_Timer = 0;
    float m_FadeOutDelay = 0.5f;  // s
    std::string m_ConsentPopup;   // template of the first start's consent popup

private:
    void OnCreate() override;
    void OnFrame() override;
    void InitFinished();

    uint64_t m_Loading = 0;  // the scene load in progress, 0 for none
};

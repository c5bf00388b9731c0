#include "engine/platform/haptics.h"

#include <SDL.h>

#include "engine/base/log.h"

namespace engine::haptics {
namespace {

struct State {
    bool enabled = false;
    bool probed = false;
    SDL_Haptic* device = nullptr;
    int played = 0;
};

State& Current() {
    static State state;
    return state;
}

struct Pulse {
    float strength;  // 0..1
    Uint32 milliseconds;
};

Pulse PulseOf(Pattern pattern) {
    switch (pattern) {
        case Pattern::Warning:
            return {0.7f, 150};
        case Pattern::Selection:
            return {0.25f, 20};
        case Pattern::LightImpact:
            return {0.3f, 30};
        case Pattern::MediumImpact:
            return {0.5f, 40};
        case Pattern::HeavyImpact:
            return {0.9f, 60};
        case Pattern::Success:
            return {0.4f, 90};
    }
    return {0.0f, 0};
}

// Opens the first rumble-capable device once; most desktops have none.
SDL_Haptic* Device() {
    State& state = Current();
    if (state.probed) return state.device;
    state.probed = true;
    if (SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0) return nullptr;
    for (int i = 0; i < SDL_NumHaptics(); ++i) {
        SDL_Haptic* device = SDL_HapticOpen(i);
        if (!device) continue;
        if (SDL_HapticRumbleSupported(device) == SDL_TRUE && SDL_HapticRumbleInit(device) == 0) {
            log::Info("Haptics on {}", SDL_HapticName(i) ? SDL_HapticName(i) : "a rumble device");
            state.device = device;
            return device;
        }
        SDL_HapticClose(device);
    }
    return nullptr;
}

}  // namespace

void SetEnabled(bool enabled) { Current().enabled = enabled; }
bool Enabled() { return Current().enabled; }
int PlayedCount() { return Current().played; }

void Play(Pattern pattern) {
    State& state = Current();
    if (!state.enabled) return;
    ++state.played;
    SDL_Haptic* device = Device();
    if (!device) return;
    Pulse pulse = PulseOf(pattern);
    SDL_HapticRumblePlay(device, pulse.strength, pulse.milliseconds);
}

void Shutdown() {
    State& state = Current();
    if (state.device) SDL_HapticClose(state.device);
    if (state.probed) SDL_QuitSubSystem(SDL_INIT_HAPTIC);
    state.device = nullptr;
    state.probed = false;
}

}  // namespace engine::haptics

// Drains the window system's events once a frame and hands them on: touches,
// keys and text to input, minimise, restore and close to the life cycle.
// Without a window (playtest, tests) it only looks at the signal flag.
#pragma once

#include <functional>

union SDL_Event;

namespace engine {

void PumpEvents();

// Sees every event after the pump has handled it (window resizes, for the
// renderer). One observer; an empty function removes it.
void SetEventObserver(std::function<void(const SDL_Event&)> observer);

}  // namespace engine

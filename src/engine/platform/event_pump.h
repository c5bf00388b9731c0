// Drains the window system's events once a frame and hands them on: touches,
// keys and text to input, minimise, restore and close to the life cycle.
// Without a window (playtest, tests) it only looks at the signal flag.
#pragma once

namespace engine {

void PumpEvents();

}  // namespace engine

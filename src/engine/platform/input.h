// What the player's hands did, as the game reads it each frame: touches (the
// mouse is touch 0), keys by name, and text typed. Events arrive at any time
// (from the event pump, or injected by playtest) and are turned into one
// frame's state by BeginFrame. Positions are pixels with y up from the
// bottom of the screen.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "engine/base/math.h"

namespace engine {

enum class TouchPhase : uint8_t { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vec2 position{0};
    Vec2 deltaPosition{0};  // since the previous frame
    TouchPhase phase = TouchPhase::Began;
};

namespace input {

// Reading, for this frame. Touches are listed in the order they began.
std::span<const Touch> Touches();
int TouchCount();
const Touch& GetTouch(int index);  // index < TouchCount()

// Key names are lower case: "escape" (the back key), "backspace", "return",
// "a".."z", "0".."9", "f1".."f12", "space", "left", "right", "up", "down".
bool GetKey(std::string_view name);      // held
bool GetKeyDown(std::string_view name);  // went down this frame
bool GetKeyUp(std::string_view name);    // went up this frame
bool BackPressed();                      // escape went down this frame

// UTF-8 text typed since the previous frame.
const std::string& TextTyped();

// Feeding. A finger's down and up in one frame are both delivered: the up
// waits for the next frame, so Began and Ended each show once.
void TouchDown(int fingerId, Vec2 pixels);
void TouchMove(int fingerId, Vec2 pixels);
void TouchUp(int fingerId, Vec2 pixels);
void TouchCancel(int fingerId);
void KeyDown(std::string_view name);
void KeyUp(std::string_view name);
void TypeText(std::string_view utf8);

// Cancels every touch and lifts every key in the next frame, as when the
// game goes to the background with a finger still down.
void ReleaseAll();

// Turns the events since the last call into this frame's state; the frame
// loop calls it once, before any game code reads input.
void BeginFrame();

// Drops all state and pending events (tests; losing the window's focus).
void Reset();

}  // namespace input
}  // namespace engine

// The game's one window and its GL ES 3.0 context. Portrait by default, like
// the phone it stands in for; under SDL_VIDEODRIVER=offscreen it draws with no
// display at all, which tests and playtest rely on.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/base/math.h"

namespace engine {

struct WindowSettings {
    std::string title = "Holdfire";
    int width = 540;  // screen points
    int height = 1170;
    bool resizable = true;
    bool vsync = true;
};

// Keeps every library loaded so far in memory until the process ends. The GL
// driver is loaded and unloaded with each window; the few allocations of its
// own that outlive it would then be reported at exit with no library to
// name, and the sanitizers' list of the driver's leaks could not match them.
// The window calls it once its context is made.
void KeepLoadedLibraries();

class Window {
public:
    Window();
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Opens the window and makes its context current. Without a display or
    // without GL ES 3.0 it logs one clear error and returns false.
    bool Open(const WindowSettings& settings);
    void Close();
    bool IsOpen() const;

    // False once the window was destroyed from outside: the frame must then
    // not be drawn, as the GL driver cannot draw to a window that is gone.
    bool CanDraw() const;
    void Swap();
    IVec2 Size() const;          // screen points
    IVec2 DrawableSize() const;  // pixels of the default framebuffer
    uint32_t Id() const;         // matches the window id of SDL's events

private:
    struct State;
    std::unique_ptr<State> m_State;
};

}  // namespace engine

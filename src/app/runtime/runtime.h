// The running game, shared by the window (holdfire) and by playtest: it opens
// the data folder and the log, makes the world, the window and the renderer,
// loads the first scene, and runs frames. The game in a window and the game
// under playtest are this same code on the same content.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "app/runtime/options.h"
#include "engine/base/math.h"

namespace engine {
class World;
class Window;
class Renderer;
struct RenderStats;
struct Bitmap;
}  // namespace engine

namespace holdfire {

class Runtime {
public:
    enum class Display : uint8_t { Window, Offscreen, None };

    Runtime();
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    // False, with the reason logged and in *error, when the game cannot start
    // (data folder in use, no display, no GL ES 3).
    bool Start(const Options& options, Display display, std::string* error);

    // One frame of `seconds` real time; draws when `draw` and there is a display.
    void Frame(float seconds, bool draw);
    // Draws the world as it stands, without running a frame.
    void Draw();
    // The window's loop, until the player closes it. Returns the exit code.
    int RunWindowLoop();
    bool QuitRequested() const;

    engine::World& World();
    engine::IVec2 ScreenSize() const;
    // Screen pixels (y up) of a world point through the main camera; false
    // when it is behind the camera or there is none.
    bool WorldToScreen(const engine::Vec3& world, engine::Vec2* screen) const;

    // The last frame drawn, for screenshots (needs a display).
    bool ReadFrame(engine::Bitmap* out) const;
    double LastDrawMilliseconds() const { return m_LastDrawMs; }
    const engine::RenderStats& LastDrawStats() const;

private:
    struct State;
    std::unique_ptr<State> m_State;
    double m_LastDrawMs = 0;
};

// The first scene the game loads.
inline constexpr const char* kFirstScene = "SplashScreen";

}  // namespace holdfire

/*
 * Brings the engine up, advances it frame by frame and takes it down again. Start opens the data
 * folder, log and preferences, then the SDK, the world and, if a display is wanted, the window and
 * renderer, before it requests the first scene. Frame feeds input to the world, lets the mission
 * observer look at the result and may draw; RunWindowLoop repeats it in real time, while another
 * caller can step it with its own seconds. The pieces live in one State, and window and renderer
 * stay null without a display.
 */
#include "app/runtime/runtime.h"

#include <SDL.h>

#include <chrono>
#include <optional>

#include "app/runtime/game_inspector.h"
#include "engine/base/file.h"
#include "engine/base/log.h"
#include "engine/base/memory.h"
#include "engine/content/assets.h"
#include "engine/content/scenes.h"
#include "engine/platform/data_folder.h"
#include "engine/platform/device.h"
#include "engine/platform/event_pump.h"
#include "engine/platform/input.h"
#include "engine/platform/lifecycle.h"
#include "engine/platform/preferences.h"
#include "engine/platform/window.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/render_system.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/world.h"
#include "quenlo/quenlo.h"

namespace holdfire {

struct Runtime::State {
    std::optional<engine::DataFolder> dataFolder;
    std::unique_ptr<engine::World> world;
    std::unique_ptr<engine::Window> window;
    std::unique_ptr<engine::Renderer> renderer;
    Display display = Display::None;
    engine::IVec2 size{540, 1170};
};

Runtime::Runtime() : m_State(std::make_unique<State>()) {}

Runtime::~Runtime() {
    // The world goes before the window: components free their GL objects.
    m_State->world.reset();
    m_State->renderer.reset();
    m_State->window.reset();
    // The log closes last, so that what is torn down above can still write to it.
    engine::log::CloseFile();
}

// Start must succeed before the other methods are used, as several dereference the world it
// creates. On failure *error holds the reason, and the destructor releases whatever was already
// built.
bool Runtime::Start(const Options& options, Display display, std::string* error) {
    engine::memory::KeepLargeBlocksApart();
    State& state = *m_State;
    state.display = display;
    state.size = {options.width, options.height};
    // What the device reports, as the options pretend it.
    engine::device::OverrideLanguage(options.language.empty() ? std::nullopt
                                                              : std::optional<std::string>(options.language));
    // Zero or a negative number means no override, so the device's own figure is used.
    engine::device::OverrideMemoryMb(options.memoryMb > 0 ? std::optional<int>(options.memoryMb) : std::nullopt);

    std::string path = options.dataDir.empty() ? engine::DataFolder::DefaultPath() : options.dataDir;
    state.dataFolder = engine::DataFolder::Open(path, error);
    if (!state.dataFolder) {
        engine::log::Error("{}", *error);
        return false;
    }
    // The log and the preferences live inside the data folder, so they can open only once it has.
    engine::log::OpenFile(state.dataFolder->File("holdfire.log"));
    engine::Preferences::Shared().Open(state.dataFolder->File("preferences.json"));
    engine::log::Info("Holdfire starting; data folder {}; content {}", state.dataFolder->Path(),
                      engine::content::Root());
    engine::lifecycle::InstallSignalHandlers();
    // The publisher SDK comes up before any scene: the splash asks it for
    // consent on a first start.
    quenlo::Quenlo::Initialise({state.dataFolder->Path(), options.remoteFile, options.debug});

    state.world = std::make_unique<engine::World>();
    if (display != Display::None) {
        // SDL reads the hint when its video side starts, so it must be set before the window
        // opens. The override priority makes it win over an SDL_VIDEODRIVER environment variable.
        if (display == Display::Offscreen) SDL_SetHintWithPriority("SDL_VIDEODRIVER", "offscreen", SDL_HINT_OVERRIDE);
        state.window = std::make_unique<engine::Window>();
        engine::WindowSettings settings;
        settings.width = options.width;
        settings.height = options.height;
        if (!state.window->Open(settings)) {
            *error = "Holdfire needs a display with OpenGL ES 3.0";
            return false;
        }
        // Without a display SDL may fall back to drawing offscreen, and the
        // player would see nothing: say so instead.
        const char* driver = SDL_GetCurrentVideoDriver();
        std::string chosen = driver ? driver : "";
        if (display == Display::Window && (chosen == "offscreen" || chosen == "dummy" || chosen == "KMSDRM")) {
            *error =
                "Holdfire found no display to open its window on (set DISPLAY, or use playtest to run without one; SDL "
                "chose " +
                chosen + ")";
            engine::log::Error("{}", *error);
            return false;
        }
        // Created after the window, whose OpenGL context it needs, and for the same reason
        // destroyed before it.
        state.renderer = std::make_unique<engine::Renderer>();
        if (!state.renderer->Init()) {
            *error = "The renderer could not start on this OpenGL ES 3.0 driver";
            engine::log::Error("{}", *error);
            return false;
        }
    }
    // No target is set yet, but the size is, so code that asks the render system for it has a real
    // value before the first draw.
    engine::RenderSystem::Of(*state.world).SetTarget(nullptr, ScreenSize());
    WireGameInspector();
    engine::scenes::LoadAsync(options.scene.empty() ? std::string(kFirstScene) : options.scene);
    return true;
}

engine::World& Runtime::World() { return *m_State->world; }

// The window's drawable size is asked for anew each time, as it can change and can differ from the
// requested size on a high-density display. Without a window the size from the options stands in.
engine::IVec2 Runtime::ScreenSize() const {
    if (m_State->window) return m_State->window->DrawableSize();
    return m_State->size;
}

// Without a main camera *screen is left alone. With one it is written even for a point behind the
// view, so a caller must check the result: only a positive depth gives true.
bool Runtime::WorldToScreen(const engine::Vec3& world, engine::Vec2* screen) const {
    const engine::Camera* camera = engine::RenderSystem::Of(*m_State->world).MainCamera();
    if (!camera) return false;
    engine::Vec3 point = camera->WorldToScreen(world, ScreenSize());
    *screen = {point.x, point.y};
    return point.z > 0;
}

bool Runtime::QuitRequested() const { return engine::lifecycle::QuitRequested(); }

// The order matters: events are pumped before the input frame begins, the world then acts on that
// input, and the observer sees the state this step produced. Without a window there are no events
// to pump.
void Runtime::Frame(float seconds, bool draw) {
    State& state = *m_State;
    if (state.window) engine::PumpEvents();
    engine::lifecycle::Poll();
    engine::input::BeginFrame();
    state.world->Frame(seconds);
    ObserveGameFrame();
    if (draw) Draw();
}

void Runtime::Draw() {
    State& state = *m_State;
    if (!state.renderer) return;
    // The window is tested only for Display::Window, so offscreen drawing goes ahead regardless.
    if (state.display == Display::Window && !state.window->CanDraw()) return;
    auto started = std::chrono::steady_clock::now();
    // The draw step renders only while it has a target, so frames that are
    // not shown (playtest) cost no drawing.
    auto& system = engine::RenderSystem::Of(*state.world);
    // The target is set for this one Draw call and taken away again, which keeps world steps
    // between draws from rendering.
    system.SetTarget(state.renderer.get(), ScreenSize());
    system.Draw();
    system.SetTarget(nullptr, ScreenSize());
    // Offscreen nothing swaps, and the driver would rasterise this frame
    // while the next one is simulated; the wait keeps that work in the
    // frame's draw time.
    if (state.display == Display::Window) {
        state.window->Swap();
    } else {
        state.renderer->Finish();
    }
    // The time includes the swap or the wait, not just the issuing of draw calls.
    m_LastDrawMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
}

// Gives false and leaves *out alone when the runtime was started without a display.
bool Runtime::ReadFrame(engine::Bitmap* out) const {
    if (!m_State->renderer) return false;
    *out = m_State->renderer->ReadFrame(ScreenSize());
    return true;
}

const engine::RenderStats& Runtime::LastDrawStats() const { return engine::RenderSystem::Of(*m_State->world).Stats(); }

int Runtime::RunWindowLoop() {
    using Clock = std::chrono::steady_clock;
    // A steady clock cannot jump when the system time is changed, so the frame's length is never
    // negative. The first frame gets a length close to zero.
    auto last = Clock::now();
    while (!QuitRequested()) {
        auto now = Clock::now();
        // The real time since the previous frame is passed on uncapped: a stall of two seconds
        // reaches the world as 2.0.
        float seconds = std::chrono::duration<float>(now - last).count();
        last = now;
        Frame(seconds, true);
    }
    engine::log::Info("Holdfire closing");
    return 0;
}

}  // namespace holdfire

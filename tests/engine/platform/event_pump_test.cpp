/*
 * Feeds hand-built SDL events to PumpEvents and checks what reaches the input and lifecycle
 * modules. Touches and keys are read after a push, a pump and then input::BeginFrame, which makes
 * them visible for that frame. Life cycle notices arrive during the pump itself and are gathered
 * in m_Notices as letters, B for going to the background and R for returning.
 */
#include "engine/platform/event_pump.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <string>

#include "engine/platform/input.h"
#include "engine/platform/lifecycle.h"

namespace engine {
namespace {

// Synthetic window-system events through the real pump, on SDL's offscreen
// driver.
class EventPumpTest : public ::testing::Test {
protected:
    void SetUp() override {
        input::Reset();
        lifecycle::ResetForTests();
        // A skip here leaves out the test body but still runs TearDown, which is why TearDown
        // checks for a null window.
        if (SDL_Init(SDL_INIT_VIDEO) != 0) GTEST_SKIP() << "no video driver: " << SDL_GetError();
        m_Window = SDL_CreateWindow("test", 0, 0, 200, 400, SDL_WINDOW_HIDDEN);
        if (!m_Window) GTEST_SKIP() << "no window: " << SDL_GetError();
        PumpEvents();  // whatever creating the window sent
        input::BeginFrame();
        lifecycle::ResetForTests();
        // Added last, after the start-up events are drained, so m_Notices holds only what the
        // test's own events cause.
        lifecycle::AddListener([this](bool background) { m_Notices += background ? 'B' : 'R'; });
    }
    void TearDown() override {
        if (m_Window) SDL_DestroyWindow(m_Window);
        SDL_Quit();
        lifecycle::ResetForTests();
        input::Reset();
    }

    void Push(SDL_Event event) { SDL_PushEvent(&event); }

    void Mouse(Uint32 type, int x, int y) {
        // SDL_Event is a union, so the type decides which member may be filled: motion for a move,
        // button for a press or release.
        SDL_Event event{};
        event.type = type;
        if (type == SDL_MOUSEMOTION) {
            event.motion.windowID = SDL_GetWindowID(m_Window);
            event.motion.state = SDL_BUTTON_LMASK;
            event.motion.x = x;
            event.motion.y = y;
        } else {
            event.button.windowID = SDL_GetWindowID(m_Window);
            event.button.button = SDL_BUTTON_LEFT;
            event.button.x = x;
            event.button.y = y;
        }
        Push(event);
    }

    void Window(Uint8 what) {
        SDL_Event event{};
        event.type = SDL_WINDOWEVENT;
        event.window.windowID = SDL_GetWindowID(m_Window);
        event.window.event = what;
        Push(event);
    }

    SDL_Window* m_Window = nullptr;
    std::string m_Notices;
};

TEST_F(EventPumpTest, MouseIsTouchZeroInPixelsFromTheBottom) {
    int pixelsH = 0, pointsH = 0, w = 0;
    SDL_GetWindowSize(m_Window, &w, &pointsH);
    SDL_GL_GetDrawableSize(m_Window, &w, &pixelsH);
    ASSERT_EQ(pointsH, pixelsH) << "offscreen windows have no high-density scale";

    Mouse(SDL_MOUSEBUTTONDOWN, 50, 100);
    Mouse(SDL_MOUSEBUTTONUP, 50, 100);
    PumpEvents();
    input::BeginFrame();
    ASSERT_EQ(input::TouchCount(), 1);
    EXPECT_EQ(input::GetTouch(0).fingerId, 0);
    EXPECT_EQ(input::GetTouch(0).phase, TouchPhase::Began);
    // SDL counts y downwards from the top and input counts it upwards: 400 - 100 = 300.
    EXPECT_EQ(input::GetTouch(0).position, Vec2(50, 300));
    // Press and release came in one pump, yet they are spread over two frames so that neither is
    // lost.
    input::BeginFrame();
    EXPECT_EQ(input::GetTouch(0).phase, TouchPhase::Ended);
}

TEST_F(EventPumpTest, KeysAndTheBackButton) {
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.keysym.sym = SDLK_AC_BACK;
    Push(event);
    // SDL_PushEvent copies the event, so the same variable can be changed and pushed again.
    event.key.keysym.sym = SDLK_F1;
    Push(event);
    PumpEvents();
    input::BeginFrame();
    EXPECT_TRUE(input::BackPressed());
    EXPECT_TRUE(input::GetKeyDown("f1"));
}

TEST_F(EventPumpTest, MinimiseRestoreAndCloseDriveTheLifeCycle) {
    // The finger has to be down in an earlier frame, so that minimising has a touch to cancel.
    Mouse(SDL_MOUSEBUTTONDOWN, 10, 10);
    PumpEvents();
    input::BeginFrame();
    Window(SDL_WINDOWEVENT_MINIMIZED);
    Window(SDL_WINDOWEVENT_RESTORED);
    PumpEvents();
    EXPECT_EQ(m_Notices, "BR");
    input::BeginFrame();
    EXPECT_EQ(input::GetTouch(0).phase, TouchPhase::Canceled) << "a finger held when minimised does not stay down";
    Window(SDL_WINDOWEVENT_CLOSE);
    PumpEvents();
    EXPECT_TRUE(lifecycle::QuitRequested());
    // The window was restored before the close, so closing sends one more B.
    EXPECT_EQ(m_Notices, "BRB");
}

}  // namespace
}  // namespace engine

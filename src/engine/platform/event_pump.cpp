#include "engine/platform/event_pump.h"

#include <SDL.h>

#include <map>
#include <string>

#include "engine/platform/input.h"
#include "engine/platform/lifecycle.h"

namespace engine {
namespace {

// Window points to pixels, with y up from the bottom.
Vec2 ToPixels(Uint32 windowId, float x, float y, bool normalised) {
    SDL_Window* window = SDL_GetWindowFromID(windowId);
    if (!window) window = SDL_GetMouseFocus();
    if (!window) return {x, y};
    int pointsW = 0, pointsH = 0, pixelsW = 0, pixelsH = 0;
    SDL_GetWindowSize(window, &pointsW, &pointsH);
    SDL_GL_GetDrawableSize(window, &pixelsW, &pixelsH);
    if (pixelsW <= 0 || pixelsH <= 0) {
        pixelsW = pointsW;
        pixelsH = pointsH;
    }
    float px = normalised ? x * static_cast<float>(pixelsW)
                          : x * static_cast<float>(pixelsW) / static_cast<float>(std::max(pointsW, 1));
    float py = normalised ? y * static_cast<float>(pixelsH)
                          : y * static_cast<float>(pixelsH) / static_cast<float>(std::max(pointsH, 1));
    return {px, static_cast<float>(pixelsH) - py};
}

// Screen fingers get the lowest touch ids free, so the first finger is 0,
// as the mouse is.
class FingerIds {
public:
    int Begin(SDL_FingerID finger) {
        int id = 0;
        while (Used(id)) ++id;
        m_Ids[finger] = id;
        return id;
    }
    int Find(SDL_FingerID finger) const {
        auto found = m_Ids.find(finger);
        return found == m_Ids.end() ? -1 : found->second;
    }
    void End(SDL_FingerID finger) { m_Ids.erase(finger); }

private:
    bool Used(int id) const {
        for (const auto& [finger, used] : m_Ids) {
            if (used == id) return true;
        }
        return false;
    }
    std::map<SDL_FingerID, int> m_Ids;
};

std::string KeyName(SDL_Keycode key) {
    if (key == SDLK_AC_BACK) return "escape";  // a phone's back button
    std::string name = SDL_GetKeyName(key);
    for (char& c : name) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    return name;
}

void HandleWindow(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:
            input::ReleaseAll();
            lifecycle::EnterBackground();
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_MAXIMIZED:
            lifecycle::ReturnToForeground();
            break;
        case SDL_WINDOWEVENT_CLOSE:
            lifecycle::RequestQuit();
            break;
        default:
            break;
    }
}

void Handle(const SDL_Event& event, FingerIds& fingers) {
    switch (event.type) {
        case SDL_QUIT:
        case SDL_APP_TERMINATING:
            lifecycle::RequestQuit();
            break;
        case SDL_APP_WILLENTERBACKGROUND:
            input::ReleaseAll();
            lifecycle::EnterBackground();
            break;
        case SDL_APP_DIDENTERFOREGROUND:
            lifecycle::ReturnToForeground();
            break;
        case SDL_WINDOWEVENT:
            HandleWindow(event.window);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (event.button.button != SDL_BUTTON_LEFT || event.button.which == SDL_TOUCH_MOUSEID) break;
            Vec2 at = ToPixels(event.button.windowID, static_cast<float>(event.button.x),
                               static_cast<float>(event.button.y), false);
            if (event.type == SDL_MOUSEBUTTONDOWN)
                input::TouchDown(0, at);
            else
                input::TouchUp(0, at);
            break;
        }
        case SDL_MOUSEMOTION:
            if (!(event.motion.state & SDL_BUTTON_LMASK) || event.motion.which == SDL_TOUCH_MOUSEID) break;
            input::TouchMove(0, ToPixels(event.motion.windowID, static_cast<float>(event.motion.x),
                                         static_cast<float>(event.motion.y), false));
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            Vec2 at = ToPixels(event.tfinger.windowID, event.tfinger.x, event.tfinger.y, true);
            if (event.type == SDL_FINGERDOWN) {
                input::TouchDown(fingers.Begin(event.tfinger.fingerId), at);
                break;
            }
            int id = fingers.Find(event.tfinger.fingerId);
            if (id < 0) break;
            if (event.type == SDL_FINGERMOTION) {
                input::TouchMove(id, at);
            } else {
                input::TouchUp(id, at);
                fingers.End(event.tfinger.fingerId);
            }
            break;
        }
        case SDL_KEYDOWN:
            if (!event.key.repeat) input::KeyDown(KeyName(event.key.keysym.sym));
            break;
        case SDL_KEYUP:
            input::KeyUp(KeyName(event.key.keysym.sym));
            break;
        case SDL_TEXTINPUT:
            input::TypeText(event.text.text);
            break;
        default:
            break;
    }
}

}  // namespace

void PumpEvents() {
    lifecycle::Poll();
    if (SDL_WasInit(SDL_INIT_EVENTS) == 0) return;
    static FingerIds fingers;
    SDL_Event event;
    while (SDL_PollEvent(&event)) Handle(event, fingers);
}

}  // namespace engine

#include "engine/platform/window.h"

#include <dlfcn.h>
#include <link.h>

#include <SDL2/SDL.h>

#include "engine/base/log.h"

namespace engine {

void KeepLoadedLibraries() {
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void*) {
            if (info->dlpi_name && info->dlpi_name[0]) dlopen(info->dlpi_name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
            return 0;
        },
        nullptr);
}

struct Window::State {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
};

namespace {

void RequestGlEs3() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 8);
}

}  // namespace

Window::Window() : m_State(std::make_unique<State>()) {}

Window::~Window() { Close(); }

bool Window::Open(const WindowSettings& settings) {
    Close();
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        log::Error(
            "Cannot open a window: no display could be used ({}). Set SDL_VIDEODRIVER=offscreen to run without one.",
            SDL_GetError());
        return false;
    }
    RequestGlEs3();
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    if (settings.resizable) flags |= SDL_WINDOW_RESIZABLE;
    m_State->window = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                       settings.width, settings.height, flags);
    if (!m_State->window) {
        log::Error("Cannot open a {}x{} window with OpenGL ES 3.0: {}", settings.width, settings.height,
                   SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return false;
    }
    m_State->context = SDL_GL_CreateContext(m_State->window);
    int major = 0;
    int profile = 0;
    if (m_State->context) {
        SDL_GL_GetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, &major);
        SDL_GL_GetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, &profile);
    }
    if (!m_State->context || major < 3 || profile != SDL_GL_CONTEXT_PROFILE_ES) {
        log::Error("Cannot draw: this system offers no OpenGL ES 3.0 context ({})",
                   m_State->context ? "too old a version" : SDL_GetError());
        Close();
        return false;
    }
    SDL_GL_MakeCurrent(m_State->window, m_State->context);
    // Adaptive sync first, plain sync as the fallback; neither exists offscreen.
    if (settings.vsync && SDL_GL_SetSwapInterval(-1) != 0) SDL_GL_SetSwapInterval(1);
    if (!settings.vsync) SDL_GL_SetSwapInterval(0);
    KeepLoadedLibraries();
    return true;
}

void Window::Close() {
    if (m_State->context) SDL_GL_DeleteContext(m_State->context);
    if (m_State->window) {
        SDL_DestroyWindow(m_State->window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    m_State->context = nullptr;
    m_State->window = nullptr;
}

bool Window::IsOpen() const { return m_State->window != nullptr; }

void Window::Swap() {
    if (m_State->window) SDL_GL_SwapWindow(m_State->window);
}

IVec2 Window::Size() const {
    IVec2 size{0, 0};
    if (m_State->window) SDL_GetWindowSize(m_State->window, &size.x, &size.y);
    return size;
}

IVec2 Window::DrawableSize() const {
    IVec2 size{0, 0};
    if (m_State->window) SDL_GL_GetDrawableSize(m_State->window, &size.x, &size.y);
    return size;
}

void Window::SetTitle(const std::string& title) {
    if (m_State->window) SDL_SetWindowTitle(m_State->window, title.c_str());
}

uint32_t Window::Id() const { return m_State->window ? SDL_GetWindowID(m_State->window) : 0; }

}  // namespace engine

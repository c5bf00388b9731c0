#include "engine/platform/window.h"

#include <dlfcn.h>
#include <link.h>

#include <SDL2/SDL.h>
#include <SDL2/SDL_syswm.h>

#include <GLES3/gl3.h>

#include <atomic>

#include "engine/base/log.h"
#include "engine/platform/lifecycle.h"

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

#if defined(SDL_VIDEO_DRIVER_X11)
// A window can be destroyed from outside (a window manager's close or
// xdotool windowclose) before the game has heard of it. The next swap then
// fails on a window that is gone, and X's default handler ends the process
// on the spot, before the game has saved. Errors about our own window are
// taken here instead: they mean it is gone, so the game quits as on a close.
// Errors about anything else still go to the handler that was there before.
using XErrorHandlerFn = int (*)(Display*, XErrorEvent*);
using XGetGeometryFn = Status (*)(Display*, Drawable, ::Window*, int*, int*, unsigned*, unsigned*, unsigned*,
                                  unsigned*);
std::atomic<unsigned long> g_XWindow{0};
std::atomic<bool> g_XWindowGone{false};
XErrorHandlerFn g_PreviousXHandler = nullptr;
XGetGeometryFn g_XGetGeometry = nullptr;
int (*g_XGrabServer)(Display*) = nullptr;
int (*g_XUngrabServer)(Display*) = nullptr;
int (*g_XFlush)(Display*) = nullptr;
Display* g_XDisplay = nullptr;

int OnXError(Display* display, XErrorEvent* error) {
    const unsigned long ours = g_XWindow.load();
    if (ours != 0 && error->resourceid == ours) {
        // Only flags here: no X request may be made inside the handler.
        if (!g_XWindowGone.exchange(true)) lifecycle::NoteWindowLost();
        return 0;
    }
    return g_PreviousXHandler ? g_PreviousXHandler(display, error) : 0;
}

// SDL loads the X library itself, so its handler setter is looked up there
// rather than linked.
void WatchXWindow(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return;
    g_XWindowGone = false;
    g_XWindow = static_cast<unsigned long>(info.info.x11.window);
    g_XDisplay = info.info.x11.display;
    static bool installed = false;
    if (installed) return;
    void* x11 = dlopen("libX11.so.6", RTLD_NOW | RTLD_NOLOAD);
    if (!x11) return;
    auto setHandler = reinterpret_cast<XErrorHandlerFn (*)(XErrorHandlerFn)>(dlsym(x11, "XSetErrorHandler"));
    if (!setHandler) return;
    g_XGetGeometry = reinterpret_cast<XGetGeometryFn>(dlsym(x11, "XGetGeometry"));
    g_XGrabServer = reinterpret_cast<int (*)(Display*)>(dlsym(x11, "XGrabServer"));
    g_XUngrabServer = reinterpret_cast<int (*)(Display*)>(dlsym(x11, "XUngrabServer"));
    g_XFlush = reinterpret_cast<int (*)(Display*)>(dlsym(x11, "XFlush"));
    g_PreviousXHandler = setHandler(OnXError);
    installed = true;
}
bool XWindowGone() { return g_XWindowGone.load(); }

// The GL driver asks X for the window's size on the first drawing after each
// swap, and when the window is gone it goes on with a size it never got: it
// then draws into buffers of a random size, and crashes in its drawing
// threads or corrupts the heap. So before each frame the window is looked up
// here, and the driver is made to take its size at once (an empty clear does
// that), both while the server is held, so that the window cannot go in
// between. If it is gone the error handler flags it and nothing is drawn.
bool XWindowThere() {
    if (XWindowGone()) return false;
    if (!g_XGetGeometry || !g_XGrabServer || !g_XUngrabServer || !g_XFlush || !g_XDisplay || g_XWindow.load() == 0)
        return true;
    ::Window root = 0;
    int x = 0;
    int y = 0;
    unsigned width = 0;
    unsigned height = 0;
    unsigned border = 0;
    unsigned depth = 0;
    g_XGrabServer(g_XDisplay);
    if (g_XGetGeometry(g_XDisplay, g_XWindow.load(), &root, &x, &y, &width, &height, &border, &depth) == 0) {
        if (!g_XWindowGone.exchange(true)) lifecycle::NoteWindowLost();
    } else {
        GLint bound = 0;
        glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &bound);
        if (bound != 0) glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
        glClear(0);
        if (bound != 0) glBindFramebuffer(GL_DRAW_FRAMEBUFFER, static_cast<GLuint>(bound));
    }
    g_XUngrabServer(g_XDisplay);
    g_XFlush(g_XDisplay);
    return !XWindowGone();
}
#else
void WatchXWindow(SDL_Window*) {}
bool XWindowGone() { return false; }
bool XWindowThere() { return true; }
#endif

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
    WatchXWindow(m_State->window);
    return true;
}

void Window::Close() {
    if (XWindowGone()) {
        // The GL driver would flush to the window that is gone on the way
        // out, and its drawing threads crash on that; the process is ending
        // anyway, so the context and window are left to it.
        m_State->context = nullptr;
        m_State->window = nullptr;
        return;
    }
    if (m_State->context) SDL_GL_DeleteContext(m_State->context);
    if (m_State->window) {
        SDL_DestroyWindow(m_State->window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    m_State->context = nullptr;
    m_State->window = nullptr;
}

bool Window::IsOpen() const { return m_State->window != nullptr; }

bool Window::CanDraw() const { return m_State->window != nullptr && XWindowThere(); }

void Window::Swap() {
    if (m_State->window && !XWindowGone()) SDL_GL_SwapWindow(m_State->window);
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

uint32_t Window::Id() const { return m_State->window ? SDL_GetWindowID(m_State->window) : 0; }

}  // namespace engine

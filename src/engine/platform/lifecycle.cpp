/*
 * Tracks whether the game is in the background and whether it should quit, and tells listeners
 * about each change of the first. Signals and a lost window only raise flags, which Poll later
 * turns into RequestQuit, so listeners never run inside a signal handler.
 */
#include "engine/platform/lifecycle.h"

#include <csignal>
#include <utility>
#include <vector>

#include "engine/base/log.h"

namespace engine::lifecycle {
namespace {

volatile std::sig_atomic_t g_Signalled = 0;
volatile std::sig_atomic_t g_WindowLost = 0;

struct State {
    std::vector<std::pair<int, Listener>> listeners;
    int nextId = 1;
    bool background = false;
    bool quit = false;
};

State& Current() {
    static State state;
    return state;
}

void OnSignal(int) { g_Signalled = 1; }

void Notify(bool background) {
    // A copy, so that a listener may add or remove listeners.
    auto listeners = Current().listeners;
    // A listener removed during this round is still called in it; one added is first called at the
    // next notice.
    for (auto& [id, listener] : listeners) listener(background);
}

}  // namespace

int AddListener(Listener listener) {
    State& state = Current();
    state.listeners.emplace_back(state.nextId, std::move(listener));
    return state.nextId++;
}

void RemoveListener(int id) {
    auto& listeners = Current().listeners;
    std::erase_if(listeners, [id](const auto& entry) { return entry.first == id; });
}

void EnterBackground() {
    if (Current().background) return;
    // Set before the listeners run, so that InBackground already answers true in them and a nested
    // call returns at once.
    Current().background = true;
    log::Info("Going to the background");
    Notify(true);
}

void ReturnToForeground() {
    if (!Current().background) return;
    Current().background = false;
    log::Info("Back from the background");
    Notify(false);
}

bool InBackground() { return Current().background; }

void RequestQuit() {
    if (Current().quit) return;
    // Sends nothing if the game is already in the background. Listeners told here still see
    // QuitRequested as false.
    EnterBackground();
    Current().quit = true;
}

bool QuitRequested() { return Current().quit; }

void InstallSignalHandlers() {
    struct sigaction action {};
    action.sa_handler = OnSignal;
    sigemptyset(&action.sa_mask);
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);
}

void NoteWindowLost() { g_WindowLost = 1; }

void Poll() {
    if (g_WindowLost) {
        g_WindowLost = 0;
        log::Info("The window was closed from outside");
        RequestQuit();
    }
    if (!g_Signalled) return;
    // Cleared before the listeners run, so that a signal arriving meanwhile is kept for the next
    // Poll.
    g_Signalled = 0;
    log::Info("Asked to stop by a signal");
    RequestQuit();
}

void ResetForTests() {
    State& state = Current();
    state.listeners.clear();
    state.background = false;
    state.quit = false;
    g_Signalled = 0;
    g_WindowLost = 0;
}

}  // namespace engine::lifecycle

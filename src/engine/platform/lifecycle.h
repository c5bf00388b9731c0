// Going to the background and coming back. Notices come in pairs: never two
// backgrounds in a row, never a return without a background. Minimising the
// window is a background; so are closing it and SIGTERM, which send the
// background notice (the moment to save) before the quit request.
#pragma once

#include <functional>

namespace engine::lifecycle {

// Called with true on going to the background, false on return.
using Listener = std::function<void(bool background)>;
int AddListener(Listener listener);
void RemoveListener(int id);

void EnterBackground();
void ReturnToForeground();
bool InBackground();

// Sends the background notice first if it is due, then raises the flag that
// ends the main loop.
void RequestQuit();
bool QuitRequested();

// SIGTERM and SIGINT only set a flag; Poll, called from the event pump on the
// main thread, turns it into RequestQuit.
void InstallSignalHandlers();
void Poll();

// The window was destroyed from outside. Safe from any context (the window
// system's error handler calls it); Poll turns it into RequestQuit, as a close.
void NoteWindowLost();

// Tests: back to the foreground, no quit, no listeners.
void ResetForTests();

}  // namespace engine::lifecycle

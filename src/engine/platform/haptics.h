// Short vibrations for presses, reloads and rewards. One global switch (the
// player's setting) and a few preset patterns, played through a rumble
// device when the machine has one and silently skipped when it has none.
#pragma once

#include <cstdint>

namespace engine::haptics {

enum class Pattern : uint8_t { Warning, Selection, LightImpact, MediumImpact, HeavyImpact, Success };

void SetEnabled(bool enabled);
bool Enabled();

// Nothing while switched off.
void Play(Pattern pattern);

// Patterns played while switched on, device or not (tools and tests).
int PlayedCount();

// Closes the rumble device, if one was opened.
void Shutdown();

}  // namespace engine::haptics

// Fills the inspector from the running game, and watches each frame for
// missions that end so that playtest can print them.
#pragma once

namespace holdfire {

void WireGameInspector();
void ObserveGameFrame();

}  // namespace holdfire

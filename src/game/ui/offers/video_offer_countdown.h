// What the revive and out-of-ammunition pages share: a countdown shown on a
// fill image that gives up the offer when it runs out.
#pragma once

namespace engine {
class Image;
}

namespace offers {
void StartCountdown(float& timer, float seconds, engine::Image* fill);
// Runs the count down by `dt`; true once it has run out.
bool TickCountdown(float& timer, float dt, float total, engine::Image* fill);
// The count holds while pages move and while the offer's video plays.
bool CountdownHolds(bool showingVideo);
}  // namespace offers

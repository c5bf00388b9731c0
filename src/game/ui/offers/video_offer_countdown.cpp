/*
 * The caller owns the timer and the image; these functions keep no state and accept a missing
 * image.
 */
#include "game/ui/offers/video_offer_countdown.h"

#include "engine/canvas/image.h"
#include "game/core/core.h"
#include "game/ui/pages/ui_manager.h"

namespace offers {

void StartCountdown(float& timer, float seconds, engine::Image* fill) {
    timer = seconds;
    if (fill) fill->SetFillAmount(1);
}

bool TickCountdown(float& timer, float dt, float total, engine::Image* fill) {
    timer -= dt;
    if (fill && total > 0) fill->SetFillAmount(timer / total);
    // Strictly below zero: a timer that lands exactly on 0 runs for one more tick.
    return timer < 0;
}

bool CountdownHolds(bool showingVideo) {
    const cUIManager* ui = Core::UIManager.Get();
    return showingVideo || (ui && ui->IsTransitioning());
}

}  // namespace offers

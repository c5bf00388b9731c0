/*
 * Two triggers keep the no-connection page in step with the network: a regular check, which can
 * show or hide it, and the return to the foreground, which only hides it.
 */
#include "game/ui/offline/airplane_mode_blocker.h"

#include "engine/content/templates.h"
#include "engine/platform/device.h"
#include "engine/platform/lifecycle.h"
#include "engine/scene/ref.h"
#include "game/core/core.h"
#include "game/core/time_manager.h"
#include "game/flow/game/game_manager.h"
#include "game/ui/pages/ui_manager.h"

ENGINE_REGISTER_COMPONENT(cAirplaneModeBlocker)

using ePage = cPage::ePage;

void cAirplaneModeBlocker::Describe(engine::Fields<cAirplaneModeBlocker>&) {}

void cAirplaneModeBlocker::OnStart() {
    if (cTimeManager* hub = Core::TimeManager.Get()) hub->RegisterForIntervals(this);
    // The listener resolves a reference on each call, so it does not touch a destroyed component.
    engine::Ref<cAirplaneModeBlocker> self(this);
    m_LifeListener = engine::lifecycle::AddListener([self](bool background) {
        if (cAirplaneModeBlocker* blocker = self.Get()) blocker->OnApplicationPause(background);
    });
}

void cAirplaneModeBlocker::OnDestroy() {
    if (m_LifeListener) engine::lifecycle::RemoveListener(m_LifeListener);
    // Zero means that no listener is registered.
    m_LifeListener = 0;
}

void cAirplaneModeBlocker::ProcessInterval() {
    cUIManager* ui = Core::UIManager.Get();
    if (engine::device::NetworkReachable()) {
        m_ConnectionAttemtps = 0;
        if (ui) ui->HidePage(ePage::AIRPLANE_MODE_SCREEN);
        return;
    }
    ++m_ConnectionAttemtps;
    const cGameManager* game = Core::GameManager.Get();
    const bool playing = game && game->GetState() == cGameManager::eState::GAMEPLAY;
    // One failed check is tolerated; the second in a row shows the page. Failures during play are
    // counted too, so a longer outage brings the page up at the first check after play ends.
    if (m_ConnectionAttemtps >= 2 && !playing && ui && !ui->IsPageActive(ePage::AIRPLANE_MODE_SCREEN))
        ui->ShowPage(ePage::AIRPLANE_MODE_SCREEN, true);
}

// A return during start-up can come before the pages exist; then there is
// nothing to take down.
void cAirplaneModeBlocker::OnApplicationPause(bool paused) {
    // Coming back online takes the page down at once, without waiting for the next interval.
    if (paused || !engine::device::NetworkReachable()) return;
    if (cUIManager* ui = Core::UIManager.Get()) ui->HidePage(ePage::AIRPLANE_MODE_SCREEN);
}

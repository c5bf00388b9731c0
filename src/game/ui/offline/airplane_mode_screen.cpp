/*
 * Wires the page's button so that a press tests the network at once and, when it is reachable,
 * asks the page manager to hide the page. Without a network the press changes nothing and the page
 * stays up.
 */
#include "game/ui/offline/airplane_mode_screen.h"

#include "engine/canvas/button.h"
#include "engine/content/templates.h"
#include "engine/platform/device.h"
#include "game/core/core.h"
#include "game/ui/pages/ui_manager.h"

ENGINE_REGISTER_COMPONENT(cAirplaneModeScreen)

void cAirplaneModeScreen::Describe(engine::Fields<cAirplaneModeScreen>& fields) {
    fields.Add("m_TryAgainButton", &cAirplaneModeScreen::m_TryAgainButton).Required();
}

void cAirplaneModeScreen::OnAwake() {
    if (auto* button = m_TryAgainButton.Get()) button->OnClick().Add([this] { TryAgainButtonPressed(); });
}

void cAirplaneModeScreen::TryAgainButtonPressed() {
    if (!engine::device::NetworkReachable()) return;
    if (auto* ui = Core::UIManager.Get()) ui->HidePage(cPage::ePage::AIRPLANE_MODE_SCREEN);
}

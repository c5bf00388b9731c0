/*
 * Registers for interval calls when created and removes itself when destroyed. Refresh only sets a
 * flag, and ProcessInterval turns that flag into one new text and one pulse, reading the balance
 * from the save data at that moment, so callers never pass an amount.
 */
#include "game/ui/currency/currency_screen.h"

#include "engine/base/format.h"
#include "engine/canvas/text.h"
#include "engine/content/templates.h"
#include "game/core/core.h"
#include "game/core/save/save_data_manager.h"
#include "game/core/time_manager.h"
#include "game/ui/animators/transform_auto_scale.h"

ENGINE_REGISTER_COMPONENT(cCurrencyScreen)

void cCurrencyScreen::Describe(engine::Fields<cCurrencyScreen>& fields) {
    fields.Add("m_CoinsText", &cCurrencyScreen::m_CoinsText);
    fields.Add("m_AutoScale", &cCurrencyScreen::m_AutoScale);
}

void cCurrencyScreen::OnCreate() {
    if (!m_CoinsText) {
        Core::LogError("Coin text not assigned!", this);
        // Leaving here skips the registration, so a counter without its text gets no interval
        // calls from this component.
        return;
    }
    if (auto* time = Core::TimeManager.Get()) time->RegisterForIntervals(this);
}

void cCurrencyScreen::OnDestroy() {
    if (auto* time = Core::TimeManager.Get()) time->RemoveFromIntervals(this);
}

void cCurrencyScreen::OnAwake() { Core::CurrencyScreen = this; }

// Several changes within one interval give one redraw and one pulse.
void cCurrencyScreen::ProcessInterval() {
    // The flag starts out true, so the first interval draws the balance without waiting for a
    // change.
    if (!m_UpdateText) return;
    if (auto* pulse = m_AutoScale.Get()) pulse->RestartAnimation();
    auto* save = Core::SaveDataManager.Get();
    int cash = save ? save->GetCurrency(Enums::eCurrency::CASH) : 0;
    if (auto* text = m_CoinsText.Get()) text->SetText(engine::Format("<sprite name=\"cash\">{0:N0}", cash));
    m_UpdateText = false;
}

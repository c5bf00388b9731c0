/*
 * Turns the pending offline hours in the save into cash. The label at showing time and the payout
 * at the claim both go through CalculateEarnings, so they follow one formula, but each computes
 * afresh from the save. The claim credits the cash, clears the hours, saves, then hides the page.
 */
#include "game/ui/offline/offline_earnings_screen.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/canvas/button.h"
#include "engine/canvas/text.h"
#include "engine/content/templates.h"
#include "game/common/currency.h"
#include "game/core/core.h"
#include "game/core/save/save_data_manager.h"
#include "game/core/settings/settings.h"
#include "game/ui/pages/ui_manager.h"

ENGINE_REGISTER_COMPONENT(cOfflineEarningsScreen)

void cOfflineEarningsScreen::Describe(engine::Fields<cOfflineEarningsScreen>& fields) {
    fields.Add("m_RewardText", &cOfflineEarningsScreen::m_RewardText).Required();
    fields.Add("m_ClaimButton", &cOfflineEarningsScreen::m_ClaimButton).Required();
}

int cOfflineEarningsScreen::Earnings(double hours, int perHour, int maxHours) {
    // The cap applies from the whole hour on: with a maximum of 8, 7.9 hours at 100 pay 790, while
    // 8.5 hours pay 800. Part hours below the cap count, and only the final amount is cut: 2.5
    // hours at 75 give 187.
    const double paid = std::trunc(hours) < maxHours ? hours : double(maxHours);
    const double amount = std::trunc(paid * double(perHour));
    // Negative hours end as 0, and an amount too large for int stops at INT32_MAX before the cast.
    return int(std::clamp(amount, 0.0, double(INT32_MAX)));
}

int cOfflineEarningsScreen::CalculateEarnings() const {
    const cSettings* settings = Core::Settings.Get();
    const SaveData::cSaveDataManager* saves = Core::SaveDataManager.Get();
    if (!settings || !saves) return 0;
    // Base plus level times increase, so a base of 50 at level 3 with an increase of 10 gives 80
    // an hour. The sum is done in 64 bits and clamped afterwards, since the product could overflow
    // an int.
    const int64_t rate =
        int64_t(settings->m_OfflineEarningsBaseCoins) +
        int64_t(saves->SaveData().m_IncrementalOfflineEarnings_Level) * settings->m_OfflineEarningsIncreaseCoins;
    return Earnings(saves->SaveData().GetOfflineEarningsHours(), int(std::clamp<int64_t>(rate, 0, INT32_MAX)),
                    settings->m_OfflineEarningsMaxHours);
}

void cOfflineEarningsScreen::OnAwake() {
    if (auto* button = m_ClaimButton.Get()) button->OnClick().Add([this] { ClaimButtonPressed(); });
}

void cOfflineEarningsScreen::OnStartShowing() {
    if (auto* text = m_RewardText.Get()) text->SetText(Core::LargeNumber(CalculateEarnings(), "+", true, false));
}

void cOfflineEarningsScreen::ClaimButtonPressed() {
    SaveData::cSaveDataManager* saves = Core::SaveDataManager.Get();
    if (!saves) return;
    // Computed again from the pending hours, which the claim then clears:
    // a second press finds nothing left to pay.
    const int amount = CalculateEarnings();
    if (amount > 0) saves->AddCurrency(Enums::eCurrency::CASH, amount);
    saves->SaveData().SetOfflineEarningsHours(0);
    // Saved after both the credit and the clearing, so that one save carries the two together.
    saves->SaveGame();
    if (auto* ui = Core::UIManager.Get()) ui->HidePage(cPage::ePage::OFFLINE_EARNINGS_SCREEN);
}

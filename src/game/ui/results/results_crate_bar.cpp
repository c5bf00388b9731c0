// The performance crate bar of the results page: how full it will be, its
// stat lines, and its fill over the page's first seconds.
#include <algorithm>
#include <cmath>

#include "engine/base/format.h"
#include "engine/base/random.h"
#include "engine/canvas/image.h"
#include "engine/canvas/slider.h"
#include "engine/canvas/text.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/time.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/core.h"
#include "game/core/localization/localization.h"
#include "game/core/save/save_data_manager.h"
#include "game/flow/level/level.h"
#include "game/flow/waves/wave_manager.h"
#include "game/player/player.h"
#include "game/ui/hud/hud_helpers.h"
#include "game/ui/pages/localized_text.h"
#include "game/ui/results/performance_crate_popup_text.h"
#include "game/ui/results/results_screen.h"
#include "game/ui/results/results_shared.h"

using hud::SetActive;
using eABs = cABManager::eABs;

// The kill line is the "Kills" format filled with the count, as on the
// page's tallies; the other lines are the value, a blank and the label.
std::array<std::string, 4> cResultsScreen::PerformanceStatLines() const {
    // Puts the value before the translated label, so 12 under the key "Seconds" gives 12, a blank
    // and the translation.
    auto line = [](const std::string& value, const char* key) {
        return value + " " + Localization::GetTranslation(key);
    };
    std::array<std::string, 4> lines;
    auto* level = Core::Level.Get();
    // Without a level the four lines stay empty strings. A line's index matters: it picks both the
    // text object and the trigger time.
    if (!level) return lines;
    if (results::LevelType() == Enums::eLevelType::HELICOPTER) {
        // Counts with a fraction type, printed in their shortest form ("3").
        auto* waves = Core::WaveManager.Get();
        auto count = [](float value) { return engine::Format("{0}", value); };
        lines[0] = line(count(waves ? waves->GetCannonsStructuresDestroyed() : 0), "CannonsDestroyed");
        lines[1] = line(count(waves ? waves->GetVehicleStructuresDestroyed() : 0), "VehiclesDestroyed");
        lines[2] = line(count(waves ? waves->GetBuildingStructuresDestroyed() : 0), "BuildingsDestroyed");
    } else {
        auto* player = Core::Player.Get();
        lines[0] = results::Translate("Kills", level->GetKillCount());
        lines[1] = line(engine::Format("{0}", level->GetHeadshotCount()), "HeadShotsText");
        // A missing player counts as no pickups.
        lines[2] = line(engine::Format("{0}", player ? player->GetPickupsCollected() : 0), "Medals");
    }
    // Rounded up, so 61.2 seconds read as 62.
    lines[3] = line(engine::Format("{0}", int(std::ceil(level->GetLevelTime()))), "Seconds");
    return lines;
}

// Has three outcomes: outside the test the bar and its lines are hidden; with the armory locked
// the plain stats show in their place; otherwise the bar is made ready and UpdatePerformanceCrate
// runs it. The target chosen here also decides in Continue whether a crate is given.
void cResultsScreen::SetUpPerformanceCrate() {
    if (!ABActive(eABs::PERFORMANCE_BASED_CRATES)) {
        SetActive(m_PerformanceCrateHolder, false);
        SetActive(m_PerformanceTextHolder, false);
        return;
    }
    if (!results::ArmoryUnlocked()) {
        SetActive(m_SuccessStatsHolder, true);
        SetActive(m_PerformanceCrateHolder, false);
        SetActive(m_PerformanceTextHolder, false);
        // Leaves nothing over from an earlier showing, neither on the bar nor in the target.
        if (auto* bar = m_PerformanceCrateBar.Get()) bar->SetValue(0);
        m_PerformanceCrateTargetFill = 0;
        return;
    }
    auto* save = Core::SaveDataManager.Get();
    auto* waves = Core::WaveManager.Get();
    // The saved progress decides on ordinary levels only. Helicopter and convoy levels replace it
    // with the damage dealt, from 85% and 90% up, so a ready crate in the save does not count
    // there.
    bool full = save && save->IsCrateReady();
    if (results::LevelType() == Enums::eLevelType::HELICOPTER)
        full = waves && waves->GetHelicopterTotalDamagePercentage() >= 0.85f;
    else if (results::LevelType() == Enums::eLevelType::CONVOY)
        full = waves && waves->GetConvoyTotalDamagePercentage() >= 0.9f;
    // A bar that is not to fill up stops somewhere between half and four fifths, clearly short of
    // full.
    m_PerformanceCrateTargetFill = full ? 1.0f : engine::random::Range(0.5f, 0.8f);
    int missionIndex = save ? save->GetMissionIndex() : 0;
    // These four mission indices fill the bar whatever was decided above, so the check has to come
    // after it.
    if (missionIndex == 4 || missionIndex == 6 || missionIndex == 8 || missionIndex == 10)
        m_PerformanceCrateTargetFill = 1;
    // The label may carry its own key, which it puts back each time its button
    // comes on: the key changes with it, or the button would read "Continue".
    const char* label = m_PerformanceCrateTargetFill == 1 ? "OpenCrate" : "Generic.NoThanks";
    if (auto* text = m_ContinueButtonText.Get(); text && text->GetComponent<cLocalizedText>())
        text->GetComponent<cLocalizedText>()->m_Key = label;
    results::SetText(m_ContinueButtonText, Localization::GetTranslation(label));
    if (auto* bar = m_PerformanceCrateBar.Get()) bar->SetValue(0);
    // The crate stays grey until the bar settles at full, when UpdatePerformanceCrate turns it
    // white.
    if (auto* crate = m_PerformanceCrateImage.Get()) crate->SetColor({0.5f, 0.5f, 0.5f, 1});
    m_PerformanceCrateFillStarted = false;
    // The timer serves two phases: it first counts the start delay down to zero, then counts the
    // fill up from zero.
    m_PerformanceCrateTimer = m_PerformanceCrateStartDelay;
    const std::array<std::string, 4> lines = PerformanceStatLines();
    // Stops at the shorter of the two lists, so a page may hold fewer than four lines. Init also
    // hides each line again, which PopUpNextStatLine relies on.
    for (size_t i = 0; i < lines.size() && i < m_PerformanceCrateText.size(); ++i)
        if (auto* line = m_PerformanceCrateText[i].Get()) line->Init(lines[i]);
    SetActive(m_SuccessStatsHolder, false);
    SetActive(m_PerformanceCrateHolder, true);
    SetActive(m_PerformanceTextHolder, true);
}

// Waits out the start delay, then fills the bar along its curve and settles it. An inactive holder
// stops the whole run, which covers the locked armory too.
void cResultsScreen::UpdatePerformanceCrate(float dt) {
    if (!ABActive(eABs::PERFORMANCE_BASED_CRATES) || !hud::IsActive(m_PerformanceCrateHolder)) return;
    auto* audio = Core::AudioManager.Get();
    if (!m_PerformanceCrateFillStarted) {
        m_PerformanceCrateTimer -= dt;
        if (m_PerformanceCrateTimer <= 0) {
            m_PerformanceCrateFillStarted = true;
            // The part of the frame beyond the delay is dropped, so the fill starts from exactly
            // zero on the next frame.
            m_PerformanceCrateTimer = 0;
            if (audio) m_PerformanceCrateFillSFXID = audio->PlaySound2D(cAudioManager::Sound::LOOTBOX_BAR_FILL);
        }
        return;
    }
    // The comparison is exact because the timer is set to the duration when it runs over. From
    // then on no stat line pops either, so the trigger times must leave each line a frame before
    // the bar settles.
    if (m_PerformanceCrateTimer == m_PerformanceCrateDuration) return;  // settled
    auto* bar = m_PerformanceCrateBar.Get();
    auto* fill = m_PerformanceCrateBarImage.Get();
    m_PerformanceCrateTimer += dt;
    float shape = m_PerformanceCrateBarFillCurve.Evaluate(m_PerformanceCrateTimer / m_PerformanceCrateDuration);
    // The curve gives the share of the target, not of the bar: with a target of 0.6 and a curve
    // value of 0.5 the bar stands at 0.3. The clamp keeps a curve that overshoots from passing the
    // target.
    if (bar) bar->SetValue(m_PerformanceCrateTargetFill * std::clamp(shape, 0.0f, 1.0f));
    if (m_PerformanceCrateTimer >= m_PerformanceCrateDuration) {
        // Sets the exact value the settled check above compares with.
        m_PerformanceCrateTimer = m_PerformanceCrateDuration;
        if (bar) bar->SetValue(m_PerformanceCrateTargetFill);
        if (audio && m_PerformanceCrateFillSFXID != -1) audio->StopSound(m_PerformanceCrateFillSFXID, 0);
        // Forgotten once stopped, so that Continue does not stop it again.
        m_PerformanceCrateFillSFXID = -1;
        // Only a full bar turns green, lights the crate and plays the unlock; any other stays in
        // its last tint.
        if (m_PerformanceCrateTargetFill == 1) {
            if (fill) fill->SetColor({0, 1, 0, 1});
            if (auto* crate = m_PerformanceCrateImage.Get()) crate->SetColor({1, 1, 1, 1});
            if (auto* fx = lootCrateOpenFX.Get()) fx->Play();
            if (audio) audio->PlaySound2D(cAudioManager::Sound::LOOTBOX_UNLOCK);
        }
    } else if (fill && bar) {
        // Fades from white towards light green: a bar at 0.6 gives c = 0.3 and the colour (0.7, 1,
        // 0.7). Halving the value keeps full green for the settled, full bar.
        float c = std::clamp(bar->Value() * 0.5f, 0.0f, 1.0f);
        fill->SetColor({1 - c, 1, 1 - c, 1});
    }
    // Comes after the timer has moved, so a trigger reached in this frame counts at once, the
    // settling frame included.
    PopUpNextStatLine();
}

// At most one line a frame, in order: the first hidden one, once the fill
// has run to its trigger time.
void cResultsScreen::PopUpNextStatLine() {
    for (size_t i = 0; i < m_PerformanceCrateText.size(); ++i) {
        auto* line = m_PerformanceCrateText[i].Get();
        // Passes over unset lines and those already popped; the first one left is the only
        // candidate.
        if (!line || line->GetObject().ActiveSelf()) continue;
        if (i < m_PerformanceCrateTextTriggers.size() && m_PerformanceCrateTimer >= m_PerformanceCrateTextTriggers[i])
            line->Popup();
        // Leaves whether or not the line popped, so a later line cannot overtake one still
        // waiting, even if its own time is earlier.
        return;
    }
}

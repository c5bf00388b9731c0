/*
 * Holds the SDK's run state in one static struct and the player's consent in the preferences, and
 * gates start-up and analytics on the two. Initialise resets the state, loads the remote records
 * and opens the analytics file; FinishInit then runs at once if the consent question was answered
 * before, or later from SetConsent. The reset also drops waiting subscribers, so subscribing comes
 * after Initialise.
 */
#include "quenlo/quenlo.h"

#include <nlohmann/json.hpp>

#include <vector>

#include "engine/base/file.h"
#include "engine/base/log.h"
#include "engine/platform/preferences.h"
#include "quenlo/ads.h"
#include "quenlo/analytics.h"

namespace quenlo {

namespace {

// Consent is remembered in the preferences store.
constexpr const char* kConsentAsked = "_quenloConsentAsked";
// Stored as 1 or 0 and read as 0 when missing, so a refusal and an unanswered question look the
// same here; kConsentAsked tells them apart.
constexpr const char* kAdsConsent = "_quenloAdsConsent";
constexpr const char* kAnalyticsConsent = "_quenloAnalyticsConsent";

struct sState {
    Options options;
    bool initialised = false;
    bool finished = false;
    std::vector<Quenlo::InitCallback> subscribers;
    std::function<void()> onSettingsClosed;
    bool settingsOpen = false;
};

sState& State() {
    static sState state;
    return state;
}

engine::Preferences& Prefs() { return engine::Preferences::Shared(); }

void FinishInit() {
    sState& state = State();
    // SetConsent comes here again when the choice is changed later; waiting subscribers are called
    // just the first time.
    if (state.finished) return;
    // Set before the callbacks run, so a subscription made inside one is answered at once instead
    // of joining a list that will not be run again.
    state.finished = true;
    QuenloInitCallbackResult result = Quenlo::GetConsent();
    engine::log::Info("[Quenlo] Init finished (ads consent {}, analytics consent {})", result.AdsConsentGranted,
                      result.AnalyticsConsentGranted);
    // A subscriber may subscribe others while it runs.
    std::vector<Quenlo::InitCallback> subscribers = std::move(state.subscribers);
    state.subscribers.clear();
    for (auto& callback : subscribers) callback(result);
}

void Track(std::string_view event, const engine::Json* properties) {
    // Consent is read afresh for each event, so withdrawing it stops the very next one.
    if (!State().initialised || !Quenlo::GetConsent().AnalyticsConsentGranted) return;
    analytics::Write(event, properties);
}

}  // namespace

void Quenlo::Initialise(const Options& options) {
    Shutdown();
    sState& state = State();
    state.options = options;
    state.initialised = true;
    remote::LoadFile(options.remotePath.empty() ? engine::file::Join(options.dataFolder, "remote.json")
                                                : options.remotePath);
    if (!options.dataFolder.empty()) analytics::Open(engine::file::Join(options.dataFolder, "analytics.jsonl"));
    if (!IsConsentPending()) FinishInit();
}

void Quenlo::Shutdown() {
    // The stored consent is left alone, so a later Initialise can finish without asking again.
    State() = sState();
    ads::Reset();
    remote::Clear();
    analytics::Close();
}

bool Quenlo::IsInitialised() { return State().finished; }

void Quenlo::SubscribeOnInitFinishedEvent(InitCallback callback) {
    if (!callback) return;
    if (State().finished) {
        callback(GetConsent());
        return;
    }
    State().subscribers.push_back(std::move(callback));
}

bool Quenlo::IsConsentPending() { return Prefs().GetInt(kConsentAsked, 0) != 1; }

void Quenlo::SetConsent(bool ads, bool analytics) {
    // SetConsent(true, false) stores 1, 1, 0: no longer pending, ads granted, analytics refused.
    // The values are written before FinishInit, which reads them back through GetConsent.
    Prefs().SetInt(kConsentAsked, 1);
    Prefs().SetInt(kAdsConsent, ads ? 1 : 0);
    Prefs().SetInt(kAnalyticsConsent, analytics ? 1 : 0);
    Prefs().Flush();
    if (State().initialised) FinishInit();
}

QuenloInitCallbackResult Quenlo::GetConsent() {
    QuenloInitCallbackResult result;
    result.AdsConsentGranted = Prefs().GetInt(kAdsConsent, 0) == 1;
    result.AnalyticsConsentGranted = Prefs().GetInt(kAnalyticsConsent, 0) == 1;
    return result;
}

void Quenlo::ShowGDPRSettings(std::function<void()> onSettingsClosed) {
    State().settingsOpen = true;
    State().onSettingsClosed = std::move(onSettingsClosed);
}

bool Quenlo::IsGDPRSettingsOpen() { return State().settingsOpen; }

void Quenlo::CloseGDPRSettings() {
    if (!State().settingsOpen) return;
    State().settingsOpen = false;
    // The callback is taken out and the flag lowered before the call, so a callback that opens the
    // settings again keeps its new request.
    std::function<void()> closed = std::move(State().onSettingsClosed);
    State().onSettingsClosed = nullptr;
    if (closed) closed();
}

void Quenlo::OnGameStarted(const engine::Json& parameters) { Track("game_started", &parameters); }
void Quenlo::OnGameFinished(const engine::Json& parameters) { Track("game_finished", &parameters); }
void Quenlo::OnItemTransaction(const engine::Json& parameters) { Track("item_transaction", &parameters); }
void Quenlo::TrackCustomEvent(std::string_view eventName, const engine::Json* eventProperties) {
    Track(eventName, eventProperties);
}

void Quenlo::OnGamePauseButtonClicked(bool pauseStatus) {
    engine::Json properties = {{"paused", pauseStatus}};
    Track("pause_button", &properties);
}

void Quenlo::OnGameInteractable() { Track("game_interactable", nullptr); }

bool Quenlo::IsDebug() { return State().options.debug; }

}  // namespace quenlo

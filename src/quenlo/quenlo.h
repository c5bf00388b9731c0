// Our local publisher SDK: consent, remote records, analytics and the debug
// screen, behind one static façade. It runs entirely on this device and
// talks to no network. It is ready ("init finished") once the player has
// answered the consent question, on this start or an earlier one.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/base/json.h"
#include "quenlo/remote_config.h"

namespace quenlo {

struct QuenloInitCallbackResult {
    bool AdsConsentGranted = false;
    bool AnalyticsConsentGranted = false;
    bool IsEmbargoCountry = false;
};

struct Options {
    std::string dataFolder;  // analytics.jsonl and, without remotePath, remote.json
    std::string remotePath;  // the --remote file; empty for the data folder's remote.json
    bool debug = false;      // the debug screen exists only with --debug
};

class Quenlo {
public:
    using InitCallback = std::function<void(const QuenloInitCallbackResult&)>;

    // Reads the remote records and the remembered consent. Init finishes at
    // once when consent was given before, else when SetConsent is called.
    static void Initialise(const Options& options);
    static void Shutdown();  // tests and restarts: forgets everything
    static bool IsInitialised();

    // Called once init has finished; a subscriber that comes later is
    // called at once.
    static void SubscribeOnInitFinishedEvent(InitCallback callback);

    template <typename T>
    static T GetItemOrDefault() {
        return remote::GetItemOrDefault<T>();
    }

    // Consent: the first-start popup and the privacy screen call these.
    static bool IsConsentPending();
    static void SetConsent(bool ads, bool analytics);
    static QuenloInitCallbackResult GetConsent();
    // The privacy screen: the request stays open until the page closes it.
    static void ShowGDPRSettings(std::function<void()> onSettingsClosed);
    static bool IsGDPRSettingsOpen();
    static void CloseGDPRSettings();

    // Analytics, written as JSON lines only with analytics consent.
    static void OnGameStarted(const engine::Json& parameters);
    static void OnGameFinished(const engine::Json& parameters);
    static void OnItemTransaction(const engine::Json& parameters);
    static void TrackCustomEvent(std::string_view eventName, const engine::Json* eventProperties = nullptr);
    static void OnGamePauseButtonClicked(bool pauseStatus);
    static void OnGameInteractable();

    static bool IsDebug();

    // Ads (ads.h has the placeholders behind them). Each onComplete runs
    // once, on a later frame; a video's gets true only when watched to the end.
    static void ShowRewardedVideo(std::function<void(bool)> onComplete, std::string_view rewardedType);
    static void ShowInterstitial(std::function<void()> onComplete, bool ignoreConditions,
                                 std::string_view interstitialType);
    static void ShowBanner(const std::function<void()>& onBannerDisplayed);
    static void HideBanner();
    static bool IsRewardedVideoAvailable();
};

}  // namespace quenlo

/*
 * Runs at most one placeholder ad at a time, as a small state machine held in a single shared
 * state. Begin claims that state and registers Tick with the current world; Tick counts the time,
 * and End, reached from Tick or from Close, only marks the ad as finished. The next Tick clears
 * the state and then runs the stored callback. Requests that Begin refuses are answered through
 * the world's deferred calls instead.
 */
#include "quenlo/ads.h"

#include <functional>

#include "engine/base/log.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "quenlo/quenlo.h"

namespace quenlo::ads {
namespace {

struct sState {
    Showing showing;
    std::function<void(bool)> onVideo;
    std::function<void()> onInterstitial;
    bool ended = false;  // the callback is due on the next frame
    bool watched = false;
    bool banner = false;
    engine::World* world = nullptr;
    int system = 0;
};

sState& State() {
    static sState state;
    return state;
}

VideoOutcome& Outcome() {
    static VideoOutcome outcome = VideoOutcome::Watched;
    return outcome;
}

void StopTicking() {
    sState& state = State();
    // The remembered pointer is only compared until it proves to be the current world, because a
    // world that has been replaced may already be destroyed.
    if (state.system && state.world && engine::World::HasCurrent() && &engine::World::Current() == state.world)
        state.world->RemoveSystem(state.system);
    state.system = 0;
    state.world = nullptr;
}

// Marks the outcome without calling anyone, so whoever calls Close gets control back before the
// ad's callback runs.
void End(bool watched) {
    State().ended = true;
    State().watched = watched;
}

void Tick() {
    sState& state = State();
    if (state.ended) {
        // Taken out first: the callback may show the next ad.
        auto onVideo = std::move(state.onVideo);
        auto onInterstitial = std::move(state.onInterstitial);
        const bool watched = state.watched;
        // The cleanup has to come before the callbacks: Begin refuses while an ad is recorded, and
        // stopping afterwards would remove the system that a newly shown ad had just added.
        StopTicking();
        state.showing = {};
        state.ended = false;
        if (onVideo) onVideo(watched);
        if (onInterstitial) onInterstitial();
        return;
    }
    // Interstitials are timed too, but only Close ends them. With 0.5 s per tick a video reaches 3
    // s on the sixth tick and calls back on the seventh. Under the Failed outcome it runs just as
    // long and then reports false.
    state.showing.seconds += engine::Time::UnscaledDelta();
    if (state.showing.kind == Kind::RewardedVideo && state.showing.seconds >= kRewardedVideoSeconds)
        End(Outcome() == VideoOutcome::Watched);
}

bool Begin(Kind kind, std::string_view placement) {
    sState& state = State();
    // False means either that an ad is up, which includes one that has ended but not yet called
    // back, or that there is no world to tick in.
    if (state.showing.kind != Kind::None || !engine::World::HasCurrent()) return false;
    state.showing = {kind, std::string(placement), 0};
    state.world = &engine::World::Current();
    state.system = state.world->AddSystem(engine::Phase::FrameStart, Tick);
    engine::log::Info("[Quenlo] Showing {} \"{}\"", kind == Kind::RewardedVideo ? "rewarded video" : "interstitial",
                      placement);
    return true;
}

}  // namespace

const Showing& Current() { return State().showing; }

void Close() {
    sState& state = State();
    // Once an ad has ended its outcome is fixed: a late or repeated Close cannot turn a watched
    // video into a failed one.
    if (state.showing.kind == Kind::None || state.ended) return;
    End(state.showing.kind == Kind::RewardedVideo && state.showing.seconds >= kRewardedVideoSeconds);
}

bool IsBannerShown() { return State().banner; }

void SetVideoOutcome(VideoOutcome outcome) { Outcome() = outcome; }
VideoOutcome GetVideoOutcome() { return Outcome(); }

void Reset() {
    // This must precede the assignment below, which wipes the system number and the world needed
    // to remove the tick.
    StopTicking();
    State() = sState();
    Outcome() = VideoOutcome::Watched;
}

}  // namespace quenlo::ads

namespace quenlo {

void Quenlo::ShowRewardedVideo(std::function<void(bool)> onComplete, std::string_view rewardedType) {
    // With no video to offer, or another ad on screen, nothing comes up: the
    // caller hears on the next frame that it was not watched.
    const bool none = ads::GetVideoOutcome() == ads::VideoOutcome::Unavailable;
    if (none || !ads::Begin(ads::Kind::RewardedVideo, rewardedType)) {
        engine::log::Warning("[Quenlo] Rewarded video \"{}\" not shown: {}", rewardedType,
                             none ? "none to offer" : "another ad is showing");
        if (onComplete && engine::World::HasCurrent())
            engine::World::Current().Defer([onComplete] { onComplete(false); });
        return;
    }
    // The callback is stored only after Begin has accepted the ad, so a refused request cannot
    // replace the callback of the one on screen.
    ads::State().onVideo = std::move(onComplete);
}

void Quenlo::ShowInterstitial(std::function<void()> onComplete, bool, std::string_view interstitialType) {
    if (!ads::Begin(ads::Kind::Interstitial, interstitialType)) {
        engine::log::Warning("[Quenlo] Interstitial \"{}\" not shown: another ad is showing", interstitialType);
        if (onComplete && engine::World::HasCurrent()) engine::World::Current().Defer(onComplete);
        return;
    }
    ads::State().onInterstitial = std::move(onComplete);
}

void Quenlo::ShowBanner(const std::function<void()>& onBannerDisplayed) {
    ads::State().banner = true;
    if (onBannerDisplayed) onBannerDisplayed();
}

void Quenlo::HideBanner() { ads::State().banner = false; }

bool Quenlo::IsRewardedVideoAvailable() {
    return ads::Current().kind == ads::Kind::None && ads::GetVideoOutcome() != ads::VideoOutcome::Unavailable;
}

}  // namespace quenlo

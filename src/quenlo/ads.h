// The local SDK's ads: placeholders that stand where an ad network's videos
// and interstitials would. A rewarded video runs for 3 s of unscaled time and
// counts as watched when it ends by itself; closing it early fails it. An
// interstitial lasts until it is closed, which the player may do at once. A
// banner is a strip that is shown or not. Each ad calls back exactly once,
// on a frame after it ended, at time scale 0 too. The full-screen page that
// draws them and swallows input reads Showing() and calls Close().
#pragma once

#include <string>

namespace quenlo::ads {

enum class Kind { None, RewardedVideo, Interstitial };

struct Showing {
    Kind kind = Kind::None;
    std::string placement;
    float seconds = 0;  // unscaled time it has been showing
};

constexpr float kRewardedVideoSeconds = 3;

// The ad on screen; kind None when there is none.
const Showing& Current();
// The player closes the ad on screen (a video before its end fails).
void Close();
bool IsBannerShown();
// Forgets everything; a callback still waiting never runs.
void Reset();

// How the next rewarded videos end, for tools that play without hands:
// watched to their end (the default), given up at their end, or none to
// offer at all.
enum class VideoOutcome { Watched, Failed, Unavailable };
void SetVideoOutcome(VideoOutcome outcome);
VideoOutcome GetVideoOutcome();

}  // namespace quenlo::ads

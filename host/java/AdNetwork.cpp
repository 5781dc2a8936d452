/*
 * Simulates loading and playing ads, one on screen at a time. `Request` marks a kind as loaded,
 * `Show` uses that up and starts the clock, and `Tick`, a touch on the close button or the back
 * key ends the ad through `Finish`. The app's callbacks are posted to the host, not called, so
 * they run before a later frame and never inside the app's own request. The preset outcome serves
 * one ad, then falls back to `Watch`.
 */
#include "host/java/AdNetwork.h"

#include "engine/base/Clock.h"
#include "host/Host.h"
#include "jni/GADInterstitialAdsManagerJni.h"
#include "jni/GADRewardedAdsManagerJni.h"
#include "tools/pack/theme/Canvas.h"
#include "tools/pack/theme/Theme.h"

#include <algorithm>

namespace host {
namespace {

/// A player who closes the ad early does so after this long.
constexpr int kEarlyCloseMilliseconds = 1500;
constexpr double kCloseSide = 64;
constexpr double kCloseMargin = 24;

/// The callbacks of each kind of ad, in the order of `AdNetwork::Kind`.
struct Callbacks {
    void (*received)();
    void (*failed)();
    void (*opened)();
    void (*closed)();
    bool rewarded;
};

// Rows are picked by the enum's value with no bounds check, so a new kind needs a row here and a
// place in `loaded`. The last two kinds differ only in their received callback.
const Callbacks kCallbacks[] = {
    {&tarnwick::nativeInterstitialAdReceivedCallBack, &tarnwick::nativeInterstitialAdFailToLoadCallBack,
     &tarnwick::nativeInterstitialAdOpenedCallBack, &tarnwick::nativeInterstitialAdClosedCallBack, false},
    {&tarnwick::nativeHouseAdReceivedCallBack, &tarnwick::nativeHouseAdFailToLoadCallBack,
     &tarnwick::nativeHouseAdOpenedCallBack, &tarnwick::nativeHouseAdClosedCallBack, false},
    {&tarnwick::nativeStaticInterstitialAdReceivedCallBack, &tarnwick::nativeStaticInterstitialAdFailedToLoadCallBack,
     &tarnwick::nativeStaticInterstitialAdOpenedCallBack, &tarnwick::nativeStaticInterstitialAdClosedCallBack, false},
    {&tarnwick::nativeRewardedAdReceivedCallBack, &tarnwick::nativeRewardBasedVideoAdFailToLoadCallBack,
     &tarnwick::nativeRewardedAdOpenedCallBack, &tarnwick::nativeRewardedAdClosedCallBack, true},
    {&tarnwick::nativeRewardedSurveyLoadedCallBack, &tarnwick::nativeRewardBasedVideoAdFailToLoadCallBack,
     &tarnwick::nativeRewardedAdOpenedCallBack, &tarnwick::nativeRewardedAdClosedCallBack, true},
};

} // namespace

// The host finds the network by its type and owns it, so later callers get the same object and the
// reference lasts as long as the host.
AdNetwork& GetAdNetwork(Host& host) {
    if (AdNetwork* network = host.Find<AdNetwork>()) return *network;
    return host.Add<AdNetwork>(host);
}

void AdNetwork::Request(Kind kind) {
    const Callbacks& callbacks = kCallbacks[Index(kind)];
    // Only `Fail` is used up here; `Close` and `Hold` stay set until an ad is shown.
    if (nextOutcome == Outcome::Fail) {
        nextOutcome = Outcome::Watch;
        loaded[Index(kind)] = false;
        return host.Post(callbacks.failed);
    }
    loaded[Index(kind)] = true;
    host.Post(callbacks.received);
}

void AdNetwork::Show(Kind kind) {
    // A second ad is dropped without a callback: starting it would overwrite `shownKind`, and the
    // first would never report its closing.
    if (showing) return;
    // `Fail` set after a successful request still takes effect here. Showing an ad that is not
    // loaded also uses up whatever outcome was set.
    if (!loaded[Index(kind)] || nextOutcome == Outcome::Fail) {
        nextOutcome = Outcome::Watch;
        loaded[Index(kind)] = false;
        return host.Post(kCallbacks[Index(kind)].failed);
    }
    // An ad plays once; the app asks for the next.
    loaded[Index(kind)] = false;
    showing = true;
    shownKind = kind;
    shownOutcome = std::exchange(nextOutcome, Outcome::Watch);
    shownAt = engine::Clock::Milliseconds();
    host.Post(kCallbacks[Index(kind)].opened);
}

void AdNetwork::Tick() {
    // A held ad ignores the clock, so only the close button or the back key ends it.
    if (!showing || shownOutcome == Outcome::Hold) return;
    const std::int64_t played = engine::Clock::Milliseconds() - shownAt;
    if (shownOutcome == Outcome::Close && played >= kEarlyCloseMilliseconds) return Finish(false);
    if (played >= kAdMilliseconds) Finish(true);
}

void AdNetwork::Finish(bool watched) {
    showing = false;
    const Callbacks& callbacks = kCallbacks[Index(shownKind)];
    if (watched && callbacks.rewarded) {
        // Posted before the closing callback, and tasks run in the order posted, so the app has
        // its reward by the time it hears that the ad closed.
        host.Post([] { tarnwick::nativeRewardedAdClosedWithRewardCallBack(kRewardType, kRewardAmount); });
    }
    host.Post(callbacks.closed);
}

// Drawing, touches and `FindItem` share this box, worked out afresh from the current frame size so
// that it follows a rotation. In a frame 1136 wide it starts at x = 1136 - 24 - 64 = 1048, y = 24.
AdNetwork::Box AdNetwork::CloseBox() const {
    const FrameSize frame = host.GetFrameSize();
    return {frame.width - kCloseMargin - kCloseSide, kCloseMargin, kCloseSide, kCloseSide};
}

void AdNetwork::Draw(cairo_t* context) const {
    if (!showing) return;
    theme::Canvas canvas(context);
    const FrameSize frame = host.GetFrameSize();
    const double width = frame.width;
    const double height = frame.height;
    theme::Draw(canvas, {.look = "sunset"}, {0, 0, width, height});
    // The app does not say what a rewarded ad earns it: the reward may be the coins or a spin that a screen
    // claimed, as the daily bonus's WATCH AD does, so the caption names no figure.
    const bool rewarded = kCallbacks[Index(shownKind)].rewarded;
    theme::Draw(
        canvas,
        {.look = "caption", .text = rewarded ? "WATCH TO THE END FOR YOUR REWARD" : "ADVERTISEMENT", .textPixels = 48},
        {width * 0.1, height * 0.3, width * 0.8, 80});
    // Adding 999 rounds up to whole seconds: 1 ms in, 5998 / 1000 still shows 5, and 4001 ms in,
    // 1998 / 1000 shows 1. The floor of zero is for a held ad, which outlasts its time.
    const std::int64_t left =
        std::max<std::int64_t>(0, kAdMilliseconds - (engine::Clock::Milliseconds() - shownAt) + 999) / 1000;
    theme::Draw(canvas, {.look = "caption", .text = "Ends in " + std::to_string(left), .textPixels = 34},
                {width * 0.2, height * 0.55, width * 0.6, 60});
    const Box close = CloseBox();
    theme::Draw(canvas, {.look = "close"}, {close.x, close.y, close.w, close.h});
}

void AdNetwork::HandleTouch(TouchPhase phase, EnginePoint point) {
    // The ad may end by the clock or the back key while a finger is down, and the end of that
    // gesture still arrives here; without the check on `showing` it could finish the ad twice.
    if (phase != TouchPhase::Ended || !showing) return;
    const Box close = CloseBox();
    if (point.x >= close.x && point.x < close.x + close.w && point.y >= close.y && point.y < close.y + close.h)
        Finish(false);
}

bool AdNetwork::HandleBackKey() {
    // With no ad up, the key passes on to the components below and then the engine.
    if (!showing) return false;
    Finish(false);
    return true;
}

std::optional<EnginePoint> AdNetwork::FindItem(const std::string& name) const {
    if (!showing || name != "AdClose") return std::nullopt;
    const Box close = CloseBox();
    return EnginePoint{static_cast<float>(close.x + close.w / 2), static_cast<float>(close.y + close.h / 2)};
}

} // namespace host

/*
 * Animates coins flying to one point and a sprite that slams in through a table of scales.
 * InitialiseSystem must lay out the coins before PlayAnimation, because an Update with none alive
 * finishes at once. Each Update then moves the live coins by one Step, drops the landed ones and,
 * after the last, sets the shared WelcomeBonus::_collectedCoins and posts kFinished. A Bouncer has
 * no update loop of its own: a tween calls BounceUpdate, which applies the table row for that
 * moment.
 */
#include "features/bonuses/welcome/WelcomeBonusEffects.h"

#include "display/sprites/VLSTextureCache.h"
#include "display/tween/Tweener.h"
#include "foundation/VLSNotificationCenter.h"

#include <algorithm>
#include <cmath>
#include <span>

using velisto::VLSBasicObject;

namespace whitelabel {
namespace {

// Coin number n starts at place n. The array is sized by kMostParticles, so raising that limit
// without adding places would start the extra coins at the default point.
constexpr EnginePoint kStartingPlaces[WelcomeBonus::TrailTracer::kMostParticles] = {
    {10, -80},   {300, -10}, {500, -5},   {640, -180}, {580, 10},   {1200, 5},  {180, -200}, {224, -83},
    {900, -120}, {737, -17}, {60, -17},   {937, -80},  {821, -117}, {899, -19}, {21, -11},   {-33, -74},
    {-17, -116}, {194, -16}, {246, -246}, {418, -164}, {977, -133}, {1500, 12},
};

// Twenty even steps move the tween by 0.05 a frame, and the key values below are multiples of
// 0.05. Another length could step over rows.
constexpr int kBounceFrames = 20;

// A row applies on the frame whose tween value equals `value`. Nothing is interpolated, so the
// scale holds until the next row.
struct Keyframe {
    float value;
    float scale;
    /// Negative leaves the opacity alone.
    float alpha;
    bool show;
    bool toggleFrame;
};

constexpr Keyframe kLetterKeys[] = {
    {0.05f, 4.0f, -1, true, false}, {0.15f, 3.0f, -1, false, false}, {0.2f, 2.0f, -1, false, false},
    {0.4f, 0.8f, -1, false, false}, {0.5f, 1.2f, -1, false, true},   {0.65f, 0.9f, -1, false, true},
    {0.8f, 1.1f, -1, false, false}, {0.9f, 1.0f, -1, false, false},
};

constexpr Keyframe kTitleKeys[] = {
    {0.05f, 4.0f, 0.5f, true, false}, {0.15f, 3.0f, -1, false, false}, {0.2f, 2.0f, 0.8f, false, false},
    {0.4f, 0.8f, 1.0f, false, false}, {0.5f, 1.1f, -1, false, false},  {0.6f, 0.9f, -1, false, false},
    {0.7f, 1.1f, -1, false, false},   {0.8f, 1.0f, -1, false, false},
};

/// One step towards the target along an axis that lies `distance` away.
float StepTowards(float from, float distance, float step) { return distance < 0 ? from - step : from + step; }

/// A step that would pass the target ends on it.
float StopAtTarget(float next, float distance, float target) {
    // From 98 with a step of 5 and a target of 100, next is 103 and the result is 100.
    if ((distance < 0 && next < target) || (distance > 0 && next > target)) return target;
    return next;
}

} // namespace

void WelcomeBonus::TrailTracer::InitialiseSystem() {
    // The clamp keeps the index inside kStartingPlaces: 30 becomes 22 and -1 becomes 0.
    const int count = std::clamp(minParticles, 0, kMostParticles);
    liveParticles = count;
    for (int index = 0; index < count; ++index) {
        auto coin = velisto::MakeOwned<VLSBasicObject>();
        if (animated) {
            coin->PlayAnimationWithName(frameName, animSpeed);
        } else {
            coin->LoadFrameWithName(frameName);
        }
        // The texture name is read from the coin, so its frame or animation has to be loaded
        // first.
        coin->SetTexture(velisto::VLSTextureCache::GetTextureWithName(coin->GetTextureName()));
        coin->setName("CoinParticle" + std::to_string(index));
        coin->setType("CoinParticle");
        coin->SetCenter(kStartingPlaces[index].x, kStartingPlaces[index].y);
        // Staggers the spin: with 8 frames, coin 9 starts on frame 1. The check avoids a remainder
        // by zero.
        if (coin->GetMaxFrames() > 0) coin->SetFrame(index % coin->GetMaxFrames());
        coin->SetRotation(-90);
        coins.push_back(std::move(coin));
    }
}

void WelcomeBonus::TrailTracer::Update() {
    if (!playing) return;
    for (std::size_t index = 0; index < coins.size() && static_cast<int>(index) < liveParticles;) {
        if (Step(*coins[index])) {
            // The next coin slides into this index, so the index stays put; liveParticles drops
            // along with the vector's size.
            coins.erase(coins.begin() + static_cast<std::ptrdiff_t>(index));
            --liveParticles;
        } else {
            ++index;
        }
    }
    if (liveParticles > 0) return;
    // Cleared before posting, so a listener sees the trail stopped and a later Update returns
    // early.
    playing = false;
    WelcomeBonus::_collectedCoins = true;
    velisto::Post(kFinished);
}

bool WelcomeBonus::TrailTracer::Step(VLSBasicObject& coin) const {
    const float x = coin.GetCenterX();
    const float y = coin.GetCenterY();
    const float dx = endPosition.x - x;
    const float dy = endPosition.y - y;
    // The exact comparison relies on StopAtTarget returning the target's own coordinate. A coin is
    // dropped on the Update after it arrives.
    if (dx == 0 && dy == 0) return true;

    // A target at y 0 would divide by zero: the coin then keeps its largest size.
    const float scale = endPosition.y == 0 ? maxScale : std::max(maxScale - y / endPosition.y, minScale);
    // With maxScale 1, minScale 0.3 and a target at y 400, a coin at y 200 gets 0.5, and at y 400
    // it gets 0.3 instead of 0.
    coin.SetScaleFromCenter(scale);
    // Keeps the path straight while the coin is below its target: with dx 100, dy 200 and velocity
    // 10 it moves 5 across for 10 up.
    const float ratio = dy > 0 ? std::fabs(dx / dy) : 1;
    // Without the guard a coin straight below or level with its target would step sideways and back for ever.
    const float nextX = dx == 0 ? x : StepTowards(x, dx, ratio * static_cast<float>(velocity));
    const float nextY = StepTowards(y, dy, static_cast<float>(velocity));
    coin.SetCenter(StopAtTarget(nextX, dx, endPosition.x), StopAtTarget(nextY, dy, endPosition.y));
    return false;
}

void WelcomeBonus::TrailTracer::Draw() {
    if (!playing) return;
    for (std::size_t index = 0; index < coins.size() && static_cast<int>(index) < liveParticles; ++index) {
        coins[index]->Draw();
    }
}

void WelcomeBonus::Bouncer::SetVisible(bool visible) {
    if (object) object->SetVisible(visible);
}

void WelcomeBonus::Bouncer::SetAlpha(float alpha) {
    if (object) object->SetAlpha(alpha);
}

void WelcomeBonus::Bouncer::StartAnimation() {
    velisto::Tweener::AddTween(velisto::kTweenEaseNone, 0, 1, kBounceFrames, {}, {this, &Bouncer::BounceUpdate});
}

void WelcomeBonus::Bouncer::BounceUpdate(float value) {
    if (!object) return;
    for (const Keyframe& key :
         style == Style::Letter ? std::span<const Keyframe>(kLetterKeys) : std::span<const Keyframe>(kTitleKeys)) {
        // The tolerance absorbs float rounding and is far smaller than the gap between rows, so
        // one row at most matches. Values without a row, such as 0.1, change nothing.
        if (std::fabs(key.value - value) > 1e-4f) continue;
        object->SetScaleFromCenter(key.scale);
        if (key.show) object->SetVisible(true);
        if (key.alpha >= 0) object->SetAlpha(key.alpha);
        if (key.toggleFrame) AddEffect();
        return;
    }
}

void WelcomeBonus::Bouncer::AddEffect() {
    if (object) object->SetFrame(object->GetFrame() == 0 ? 1 : 0);
}

} // namespace whitelabel

/*
 * Moves two panels in turn through a window like an endless reel and brings one to rest on a
 * symbol. Each draw runs one update, in which the state goes from Rolling through Slowing, Seeking
 * and Settling to Stopped, and may pass several states at once. InitFromLayout must come before
 * Initialize, which places the panels around the stored origin.
 */
#include "core/loading/LoadingStrip.h"

#include "foundation/VLSUtils.h"
#include "ui/widgets/PlaySoundEffect.h"
#include "ui/widgets/ScreenArea.h"

#include <algorithm>

namespace tarnwick {

using namespace velisto;

namespace {

/// Between symbols and between the panels.
constexpr float kGap = 12;
// Applied per frame: from 10 the speed drops under kSeekingSpeed after nine frames, at about 3.87,
// and keeps that value while seeking.
constexpr float kBraking = 0.9f;
constexpr float kSeekingSpeed = 4;
constexpr float kStopWindowStart = 0.7f;
constexpr float kSettlingDivisor = 5;

} // namespace

void LoadingStrip::InitFromLayout(const std::string&, const layoutData& entry, bool) {
    origin = {entry.x, entry.y};
    setName(entry.name);
}

void LoadingStrip::Initialize(int symbolCount, const std::string& stripFrame, const std::string& blurredFrame,
                              const std::string& texture, const std::string& stopSound) {
    state = State::Rolling;
    float y = origin.y - static_cast<float>(VLSUtils::GetRandomFloat()) * panels[0]->GetHeight();
    for (MotionBlurBo* panel : panels) {
        panel->InitializeMotionBlurBo(stripFrame, blurredFrame, texture);
        panel->SetCenterX(origin.x);
        panel->SetCenterY(y);
        y += panel->GetHeight() + kGap;
    }
    // At least one symbol, so that the division below is never by zero.
    const auto symbols = static_cast<float>(std::max(symbolCount, 1));
    // Three symbols in a panel 336 high have two gaps between them, so each is (336 - 24) / 3 =
    // 104 high.
    symbolHeight = (panels[0]->GetHeight() - kGap * (symbols - 1)) / symbols;
    reelStopSound = stopSound;
}

void LoadingStrip::SetClippingRect(const VLSBasicObject* window) {
    clipRect = {{window->GetX(), window->GetY()}, {window->GetWidth(), window->GetHeight()}};
}

void LoadingStrip::StopRolling() {
    if (state == State::Rolling) state = State::Slowing;
}

// Works from any state and makes no sound; the stop sound belongs to Settle. Before a panel has
// been chosen, the first one is used.
void LoadingStrip::LockStripAtSeven() {
    state = State::Stopped;
    speed = 0;
    panels[stopPanel]->SetCenterY(GetRestingY());
}

void LoadingStrip::Draw() {
    Update();
    const ScopedClip clip(clipRect);
    for (MotionBlurBo* panel : panels) {
        panel->setBlurVelocity(speed);
        panel->Draw();
    }
}

void LoadingStrip::Update() {
    // Relies on the order of the enum: the three states before Settling scroll.
    if (state < State::Settling) Scroll();
    if (state == State::Slowing) {
        speed *= kBraking;
        if (speed < kSeekingSpeed) state = State::Seeking;
    }
    if (state == State::Seeking) Seek();
    if (state == State::Settling) Settle();
}

void LoadingStrip::Scroll() {
    for (std::size_t index = 0; index < panels.size(); ++index) {
        MotionBlurBo& panel = *panels[index];
        const MotionBlurBo& other = *panels[1 - index];
        panel.SetCenterY(panel.GetCenterY() - speed);
        if (panel.GetCenterY() + panel.GetHeight() / 2 < clipRect.MinY()) {
            panel.SetCenterY(other.GetCenterY() + (other.GetHeight() + panel.GetHeight()) / 2 + kGap);
        }
    }
}

void LoadingStrip::Seek() {
    for (std::size_t index = 0; index < panels.size(); ++index) {
        const float belowOrigin = origin.y - (panels[index]->GetCenterY() - panels[index]->GetHeight() / 2);
        // With symbols 100 high, the panel's lower edge must be more than 70 and at most 100 below
        // the origin. The window must stay wider than one step, or a panel could jump over it.
        if (belowOrigin <= kStopWindowStart * symbolHeight || belowOrigin > symbolHeight) continue;
        state = State::Settling;
        stopPanel = index;
        speed = 0;
    }
}

void LoadingStrip::Settle() {
    MotionBlurBo& panel = *panels[stopPanel];
    const float y = panel.GetCenterY() + (GetRestingY() - panel.GetCenterY()) / kSettlingDivisor;
    // The panel has run past its rest and comes back by a fifth of the distance per frame: 40, 32,
    // 25.6. Under one point it snaps into place.
    if (GetRestingY() - y >= 1) return panel.SetCenterY(y);
    LockStripAtSeven();
    PlaySoundEffect(reelStopSound);
}

// Centres the panel's lowest symbol on the origin, as the panel's lower edge then lies half a
// symbol below it.
float LoadingStrip::GetRestingY() const { return origin.y + (panels[stopPanel]->GetHeight() - symbolHeight) / 2; }

} // namespace tarnwick

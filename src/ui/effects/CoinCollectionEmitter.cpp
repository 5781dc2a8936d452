/*
 * Sends a burst of elements along a sine-shaped path, their starts staggered. `SetPoints` comes
 * first, since each element copies the path when it is made; `Update` then steps the elements
 * without the base class's ageing or replacement. `StopEmitter` resets the stagger and the HUD
 * flag, which a burst that runs out by itself leaves as they are, so call it between bursts.
 */
#include "ui/effects/CoinCollectionEmitter.h"

#include "casino/TWCasinoManager.h"
#include "ui/effects/EffectRandom.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace QuillonCasino {

namespace {

constexpr int kElementsPerFlight = 75;
constexpr int kUpdatesBetweenCoins = 2;
constexpr int kHudCountFrames = 30;

int StepOf(const MagicEmitterElement* element) {
    return static_cast<const CoinCollectionEmitterElement*>(element)->step;
}

} // namespace

void CoinCollectionEmitterElement::Update() {
    // The delay is counted down here because this emitter's `Update` does not do it.
    if (startDelay > 0) {
        --startDelay;
        return;
    }
    const EnginePoint center = HelixXY(step++);
    SetCenter(center.x, center.y);
    SetRotation(GetRotation() + rotationSpeed);
}

EnginePoint CoinCollectionEmitterElement::LineXY(int index) const {
    return startPoint + (endPoint - startPoint) * (static_cast<float>(index) / static_cast<float>(stepCount));
}

EnginePoint CoinCollectionEmitterElement::CurveXY(int index) const {
    // With 40 steps and an amplitude of 50, step 10 lies at 90 degrees and 50 to the side, step 20
    // is back on the line, and step 30 is at -50.
    const float degrees = static_cast<float>(index) * 360 / static_cast<float>(stepCount);
    return LineXY(index) + EnginePoint{static_cast<float>(amplitude * std::sin(degrees / 180.0 * std::numbers::pi)), 0};
}

CoinCollectionEmitter::CoinCollectionEmitter(int stepCount, bool sparkles, std::string sheetName)
    : MagicEmitter(std::move(sheetName), "", 0, true, true), stepCount(std::max(1, stepCount)), sparkles(sparkles) {
    setNumberOfElements(kElementsPerFlight);
    setStartVariance(kUpdatesBetweenCoins);
}

void CoinCollectionEmitter::SetPoints(EnginePoint start, EnginePoint end) {
    startPoint = start;
    endPoint = end;
}

Ref<MagicEmitterElement> CoinCollectionEmitter::MakeRandomElement() {
    const auto element = MakeRef<CoinCollectionEmitterElement>();
    if (sparkles && effects::RandomBelow(4) != 3) {
        DressAsSparkle(*element);
    } else {
        DressAsCoin(*element);
    }
    PlaceElement(*element);
    element->startDelay = nextStartDelay;
    element->scaling = false;
    element->stepCount = stepCount;
    element->startPoint = startPoint;
    element->endPoint = endPoint;
    return element;
}

void CoinCollectionEmitter::DressAsCoin(CoinCollectionEmitterElement& element) {
    PlayFromRandomFrame(element, InSheet("CoinCollectionAnim"), 0.35f);
    // Used as a fixed gap and not as a random range: coins start after 2, 4, 6 updates and so on.
    // A sparkle shares the delay of the coin before it, so delays never fall along the list.
    nextStartDelay += static_cast<int>(getStartVariance());
    element.amplitude = static_cast<float>(effects::RandomBelow(35) + 30);
    element.rotationSpeed = 5 + 0.2f * effects::RandomTenths();
}

void CoinCollectionEmitter::DressAsSparkle(CoinCollectionEmitterElement& element) const {
    element.LoadFrameWithName(InSheet("particle"));
    const int sign = RandomSign();
    // The sign applies to the random part alone, which gives -9 to 89.
    element.amplitude = static_cast<float>(sign * effects::RandomBelow(50) + 40);
    element.SetAlphaToggleAtSpeed(0.05f + 0.3f * effects::RandomTenths(), 0, 1);
    element.ZoomInOut(0.2f + 0.1f * effects::RandomTenths(), kLoopForever, 0.8f, 1.2f, true);
}

void CoinCollectionEmitter::StopEmitter() {
    hudUpdateSent = false;
    nextStartDelay = 0;
    MagicEmitter::StopEmitter();
}

void CoinCollectionEmitter::Update() {
    if (!running || !getIsVisible()) return;
    for (MagicEmitterElement* element : elements) element->Update();
    // `step` is the next index to show. With 40 steps an element goes when it reaches 42, so index
    // 40, the end point, is the last one it keeps after an update.
    std::erase_if(elements, [this](const auto& element) { return StepOf(element) == stepCount + 2; });

    // The front element was made first and has the shortest delay, so it leads the flight; the
    // flag keeps later front elements from sending the event again.
    if (elements.empty()) {
        running = false;
    } else if (!hudUpdateSent && StepOf(elements.front()) == stepCount - 1) {
        hudUpdateSent = true;
        tarnwick::TWCasinoManager::GetInstance()->TriggerMachineEvent("UPDATE_HUD_COINS", kHudCountFrames, 0);
    }
}

} // namespace QuillonCasino

/*
 * Sets the base emitter up as an endless fountain and supplies its particles. The constructor
 * fixes the mode and the motion parameters; the base class then calls `MakeRandomElement` for the
 * first set and for replacements, and that picks a picture, a place and a motion.
 */
#include "ui/effects/CoinAndCardsEmitter.h"

#include "display/EngineUtils.h"
#include "engine/base/Log.h"
#include "ui/effects/EffectRandom.h"

namespace QuillonCasino {

namespace {

// Each test makes its own draw, so the four cards come up in about 16, 12, 9 and 27 of 64 picks,
// in this order.
const char* PickCard() {
    if (effects::RandomBelow(4) == 0) return "CARDA";
    if (effects::RandomBelow(4) == 1) return "CARDB";
    return effects::RandomBelow(4) == 2 ? "CARDC" : "CARDD";
}

} // namespace

CoinAndCardsEmitter::CoinAndCardsEmitter(int wantedMode, std::string sheetName)
    : MagicEmitter(std::move(sheetName), "", 0, true, true),
      mode(wantedMode == kCards || wantedMode == kCoins ? wantedMode : kCardsAndCoins) {
    for (const int value : {mode, int{mode == kCardsAndCoins}, int{mode != kCoins}, int{mode != kCards}}) {
        engine::Log("CoinAndCardsEmitter %d", value);
    }
    const velisto::EngineUtils* settings = velisto::EngineUtils::GetInstance();
    // Replaces the whole set, so fields not named here become 0. A vertical speed of 10.5 that
    // loses 0.3 per update turns round after 35 updates.
    parameters = {
        .velocityY = settings->getIsHDIpad() || settings->getIsIPad() ? 11.5f : 10.5f,
        .accelerationY = -0.3f,
        .lifeTime = 200,
        .scaleSpeed = 0.04f,
        .velocityXVariance = 7,
        .velocityYVariance = 0.2f,
        .lifeTimeVariance = 40,
        .scaleSpeedVariance = 0.02f,
        .startVariance = 200,
        .rotationSpeedVariance = 4,
        .maxScale = 1,
        .numberOfElements = 100,
    };
}

Ref<MagicEmitterElement> CoinAndCardsEmitter::MakeRandomElement() {
    const auto element = MakeRef<MagicEmitterElement>();
    // With both kinds, about one element in three is a card.
    if (mode == kCards || (mode == kCardsAndCoins && effects::RandomBelow(3) == 2)) {
        PlayFromRandomFrame(*element, InSheet(PickCard()), 0.4f);
    } else {
        PlayFromRandomFrame(*element, InSheet("Coin"), 0.35f);
    }
    PlaceElement(*element);
    RandomiseMotion(*element);
    element->SetScaleFromCenter(0);
    return element;
}

} // namespace QuillonCasino

#pragma once

#include "ui/effects/MagicEmitter.h"

namespace QuillonCasino {

/// An endless fountain of playing cards, coins or both.
class CoinAndCardsEmitter : public MagicEmitter {
public:
    static constexpr int kCards = 1;
    static constexpr int kCoins = 2;
    static constexpr int kCardsAndCoins = kCards | kCoins;

    /// Any other mode means both.
    CoinAndCardsEmitter(int mode, std::string sheetName);

    Ref<MagicEmitterElement> MakeRandomElement() override;

private:
    int mode;
};

} // namespace QuillonCasino

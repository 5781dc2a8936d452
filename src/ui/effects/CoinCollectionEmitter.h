#pragma once

#include "ui/effects/MagicEmitter.h"

namespace QuillonCasino {

/// A coin or sparkle that weaves from one point to another through one period of a sine wave.
class CoinCollectionEmitterElement : public MagicEmitterElement {
public:
    void Update() override;

    /// The place at a step of the path: on the straight line, on the wave, and the one that is flown.
    EnginePoint LineXY(int index) const;
    EnginePoint CurveXY(int index) const;
    EnginePoint HelixXY(int index) const { return CurveXY(index); }

    EnginePoint startPoint;
    EnginePoint endPoint;
    int step = 0;
    int stepCount = 1;
    float amplitude = 0;
};

/// Flies one burst of coins to the HUD's coin counter, tells the casino as the first arrives, and stops itself.
class CoinCollectionEmitter : public MagicEmitter {
public:
    CoinCollectionEmitter(int stepCount, bool sparkles, std::string sheetName);

    /// Call before `StartEmitter`, which takes the same start point.
    void SetPoints(EnginePoint start, EnginePoint end);

    Ref<MagicEmitterElement> MakeRandomElement() override;
    void StopEmitter() override;
    void Update() override;

private:
    void DressAsCoin(CoinCollectionEmitterElement& element);
    void DressAsSparkle(CoinCollectionEmitterElement& element) const;

    int nextStartDelay = 0;
    EnginePoint startPoint;
    EnginePoint endPoint;
    int stepCount;
    bool hudUpdateSent = false;
    bool sparkles;
};

} // namespace QuillonCasino

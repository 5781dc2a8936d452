#pragma once

#include "engine/base/Ref.h"

namespace tarnwick {

/// The reveal of the daily challenges over a dimmed screen: banner, unlock animation, coins, confetti, target, and
/// finally the intro popup.
class DCIntroUnlockWidgetView : public EngineObject {
public:
    /// Puts a new view on the overlay, still until the curtain raiser ends.
    static Ref<DCIntroUnlockWidgetView> Present();
    /// The curtain raiser that announces the feature.
    static void PresentCurtainRaiser();

    void PlayNextAnimation();
};

} // namespace tarnwick

#pragma once

#include "engine/base/Ref.h"

namespace velisto {
class VLSGameScreen;
}

namespace tarnwick {

/// The full-screen reveal of the tournaments, with confetti; it closes itself and posts "ExitSurfacing".
class DueloraSurfacing {
public:
    static Ref<velisto::VLSGameScreen> Create();
};

} // namespace tarnwick

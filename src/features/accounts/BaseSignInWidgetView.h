#pragma once

#include "display/sprites/VLSDrawable.h"

#include <string>

namespace velisto {
class TWWidgetView;
}

namespace tarnwick {

/// The first panel of sign-in: the ways to sign in and the reward for doing so.
class BaseSignInWidgetView {
public:
    static velisto::Owned<velisto::TWWidgetView> Create(const std::string& rewardText);
};

} // namespace tarnwick

#pragma once

#include "display/sprites/VLSDrawable.h"

#include <string>
#include <vector>

namespace velisto {

class TWWidgetView;

/// The progress of a reload after a social login: a meter, the stage's text and the player's picture.
class FacebookLoginFlowWidgetView {
public:
    /// The texts are the stages, in order.
    static Owned<TWWidgetView> Create(std::vector<std::string> progressTexts, const std::string& layoutName);
};

} // namespace velisto

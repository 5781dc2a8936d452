#pragma once

#include "display/sprites/VLSDrawable.h"

class EngineDictionary;

namespace velisto {

class TWWidgetView;

/// The animated title of a purchase cart.
class TitleWidget {
public:
    /// For the cart that the popup parameters hold for the popup on its way.
    static Owned<TWWidgetView> Create(EngineDictionary* popupParams);
};

} // namespace velisto

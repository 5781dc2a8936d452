#pragma once

#include "display/sprites/VLSDrawable.h"

class EngineDictionary;

namespace velisto {

class TWWidgetView;

/// The packs of a sale or of a purchase cart, with their prices and the sale's time left.
class SaleWidgetView {
public:
    /// For the sale or cart that the popup parameters hold for the popup on its way; a sale's entry is used up.
    static Owned<TWWidgetView> Create(EngineDictionary* popupParams);
};

} // namespace velisto

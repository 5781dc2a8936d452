#pragma once

#include "display/sprites/VLSDrawable.h"

#include <memory>
#include <string>

namespace velisto {
class TWWidgetModel;
class TWWidgetView;
} // namespace velisto

namespace tarnwick {

/// The HUD's cart button in two halves, buy and sale, while a sale is on; a single buy-coins button otherwise.
class SplitCartButtonView {
public:
    /// On the model that the delegate builds for the id.
    static velisto::Owned<velisto::TWWidgetView> Create(const std::string& id,
                                                        std::unique_ptr<velisto::TWWidgetModel> model);
};

} // namespace tarnwick

#pragma once

#include "display/sprites/VLSDrawable.h"

namespace velisto {
class TWWidgetView;
}

namespace tarnwick {

/// The forgotten-password form.
class RestorePasswordWidgetView {
public:
    static velisto::Owned<velisto::TWWidgetView> Create();
};

} // namespace tarnwick

#pragma once

#include "display/sprites/VLSDrawable.h"

namespace velisto {
class TWWidgetView;
}

namespace tarnwick {

/// The panel of the sign-in ways other than e-mail.
class OtherLoginWidgetView {
public:
    static velisto::Owned<velisto::TWWidgetView> Create();
};

} // namespace tarnwick

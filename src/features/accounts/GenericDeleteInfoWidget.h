#pragma once

#include "ui/widgets/TWWidgetView.h"
#include "ui/widgets/TWWidgetViewParent.h"

namespace tarnwick {

class TWButton;

/// Explains what deleting the account means, before the player asks for it: the first page of the deletion, which
/// leads on to the request or to support.
class GenericDeleteInfoWidget : public velisto::TWWidgetView, public velisto::TWWidgetViewParentWrapper {
public:
    GenericDeleteInfoWidget() : TWWidgetView("GenericDeleteInfoWidget") {}

    /// The widget on its own model, ready to be added to a popup.
    static velisto::Owned<velisto::TWWidgetView> Create();

    void OnViewUnload() override;
    void OnDeleteAccountButtonClicked(TWButton* sender);
    void OnContactUsButtonClicked(TWButton* sender);

protected:
    VLSDrawable* CreateEntry(const velisto::LayoutEntry& entry) override;
};

} // namespace tarnwick

#pragma once

#include "ui/widgets/TWWidgetView.h"
#include "ui/widgets/TWWidgetViewParent.h"

namespace tarnwick {

class IDFAWidgetModel : public velisto::TWWidgetModel {};

/// Explains the system's ad-tracking prompt before it appears, and asks for it if the player goes on.
class IDFAWidget : public velisto::TWWidgetView, public velisto::TWWidgetViewParentWrapper {
public:
    IDFAWidget() : TWWidgetView("IDFAWidget") {}

    /// Loaded from its layout.
    static velisto::Owned<IDFAWidget> Create();

    void OnInitcompleted() override;
    void OnViewUnload() override;

protected:
    VLSDrawable* CreateEntry(const velisto::LayoutEntry& entry) override;

private:
    void OnAllowButtonClicked();
    void OnLaterButtonClicked();

    bool allowed = false;
};

} // namespace tarnwick

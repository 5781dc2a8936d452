#pragma once

#include "ui/widgets/TWWidgetView.h"

namespace velisto {

class SupportLinkWidgetModel : public TWWidgetModel {};

/// The loading screen's contact-support button: a tap asks the game to open customer support.
class SupportLinkWidgetView : public TWWidgetView {
public:
    static constexpr const char* kViewId = "SupportLinkWidget";
    static constexpr const char* kLayoutName = "ContactSupportLink";

    using TWWidgetView::TWWidgetView;

    void OnSupportButtonClicked();

protected:
    VLSDrawable* CreateEntry(const LayoutEntry& entry) override;
};

} // namespace velisto
